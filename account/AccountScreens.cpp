/*
 * Hands the account feature's screen types to the engine's component registry, one call per
 * screen, each under a string equal to the class name. Control passes straight through a single
 * function that keeps no state of its own and reads none. Templates refer to the screens by these
 * strings, so the strings are the link between template data and C++ types.
 */
#include "account/AccountScreens.h"

#include "account/legal/ZVKGameRulesView.h"
#include "account/legal/ZVKPrivacyPolicyView.h"
#include "account/legal/ZVKTermsOfServiceView.h"
#include "account/login/ZVKForgotPasswordView.h"
#include "account/login/ZVKLoginView.h"
#include "account/registration/ZVKCodeInvitationView.h"
#include "account/registration/ZVKCongratulationsView.h"
#include "account/registration/ZVKRegisterEmailView.h"
#include "account/registration/ZVKRegisterNameView.h"
#include "account/registration/ZVKRegisterPasswordConfirmView.h"
#include "account/registration/ZVKRegisterTermsConditionsView.h"
#include "account/update/ZVKForceUpdateAppView.h"
#include "account/update/ZVKUpdateEmailView.h"
#include "account/update/ZVKUpdatePasswordView.h"
#include "account/welcome/ZVKOnBoardingView.h"
#include "account/welcome/PreRegisterAgeValidationViewpart.h"
#include "account/welcome/SplashUIViewController.h"
#include "account/welcome/TutorialEmailUIView.h"
#include "account/welcome/ZVKWelcomeView.h"
#include "engine/core/ComponentRegistry.h"

namespace account {

// Has to run before a template that names one of these screens is loaded. A new screen needs two
// edits in this file, its include above and its line here.
void RegisterAccountScreens() {
    using engine::ComponentRegistry;
    // The key is a separate literal that the compiler doesn't compare with the type. After
    // renaming a class the old key still compiles, and templates go on matching the string, so the
    // key and the templates have to change together.
    ComponentRegistry::Register<ZVKWelcomeView>("ZVKWelcomeView");
    ComponentRegistry::Register<PreRegisterAgeValidationViewpart>("PreRegisterAgeValidationViewpart");
    // Keys carry the exact class name, so the types without the ZVK prefix are registered without
    // it too.
    ComponentRegistry::Register<SplashUIViewController>("SplashUIViewController");
    ComponentRegistry::Register<TutorialEmailUIView>("TutorialEmailUIView");
    ComponentRegistry::Register<ZVKLoginView>("ZVKLoginView");
    ComponentRegistry::Register<ZVKRegisterNameView>("ZVKRegisterNameView");
    ComponentRegistry::Register<ZVKRegisterEmailView>("ZVKRegisterEmailView");
    ComponentRegistry::Register<ZVKRegisterPasswordConfirmView>("ZVKRegisterPasswordConfirmView");
    ComponentRegistry::Register<ZVKRegisterTermsConditionsView>("ZVKRegisterTermsConditionsView");
    ComponentRegistry::Register<ZVKCongratulationsView>("ZVKCongratulationsView");
    ComponentRegistry::Register<ZVKOnBoardingView>("ZVKOnBoardingView");
    ComponentRegistry::Register<ZVKForgotPasswordView>("ZVKForgotPasswordView");
    ComponentRegistry::Register<ZVKCodeInvitationView>("ZVKCodeInvitationView");
    ComponentRegistry::Register<ZVKPrivacyPolicyView>("ZVKPrivacyPolicyView");
    ComponentRegistry::Register<ZVKTermsOfServiceView>("ZVKTermsOfServiceView");
    ComponentRegistry::Register<ZVKGameRulesView>("ZVKGameRulesView");
    ComponentRegistry::Register<ZVKForceUpdateAppView>("ZVKForceUpdateAppView");
    ComponentRegistry::Register<ZVKUpdatePasswordView>("ZVKUpdatePasswordView");
    ComponentRegistry::Register<ZVKUpdateEmailView>("ZVKUpdateEmailView");
}

} // namespace account
