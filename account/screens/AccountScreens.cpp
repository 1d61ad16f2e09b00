/*
 * Binds the account views to the names by which templates refer to them in the component registry.
 * It belongs before the first template that names one of them is built.
 */
#include "account/screens/AccountScreens.h"

#include "engine/core/ComponentRegistry.h"

namespace account {

void RegisterAccountScreens() {
    using engine::ComponentRegistry;
    // The string is the key and the template argument the class behind it. They are spelled alike
    // here, but renaming a class does not change its string, so templates and strings have to be
    // changed together.
    ComponentRegistry::Register<ZVKWelcomeView>("ZVKWelcomeView");
    ComponentRegistry::Register<ZVKLoginView>("ZVKLoginView");
    ComponentRegistry::Register<ZVKRegisterNameView>("ZVKRegisterNameView");
    ComponentRegistry::Register<ZVKRegisterEmailView>("ZVKRegisterEmailView");
    ComponentRegistry::Register<ZVKRegisterPasswordConfirmView>("ZVKRegisterPasswordConfirmView");
    ComponentRegistry::Register<ZVKRegisterTermsConditionsView>("ZVKRegisterTermsConditionsView");
    ComponentRegistry::Register<ZVKCongratulationsView>("ZVKCongratulationsView");
    ComponentRegistry::Register<ZVKOnBoardingView>("ZVKOnBoardingView");
    ComponentRegistry::Register<ZVKForgotPasswordView>("ZVKForgotPasswordView");
    ComponentRegistry::Register<ZVKCodeInvitationView>("ZVKCodeInvitationView");
    // Two names for the legal texts, although both views share one model type.
    ComponentRegistry::Register<ZVKPrivacyPolicyView>("ZVKPrivacyPolicyView");
    ComponentRegistry::Register<ZVKTermsOfServiceView>("ZVKTermsOfServiceView");
    ComponentRegistry::Register<ZVKGameRulesView>("ZVKGameRulesView");
    ComponentRegistry::Register<ZVKForceUpdateAppView>("ZVKForceUpdateAppView");
    ComponentRegistry::Register<ZVKUpdatePasswordView>("ZVKUpdatePasswordView");
    ComponentRegistry::Register<ZVKUpdateEmailView>("ZVKUpdateEmailView");
}

} // namespace account
