/*
 * Pairs the account screens' models with views that add nothing to ZVKPlainView. A model takes its
 * services and data in its constructor and passes the navigator to ZVKViewModelBase. The
 * registration models go through ZVKRegisterStepViewModel, which holds the train and marks it when
 * given a step. Services taken by reference have to outlive the model, while those taken by
 * unique_ptr end with it.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "account/registration/ZVKRegisterDataTrain.h"
#include "backend/dto/player/ProfileData.h"
#include "frame/mvvm/ZVKPlainView.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/ZVKPrivacyPolicyAndTermsComingFrom.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// The account and registration screens as far as their models' construction goes: each model keeps
// what its screen is opened with, and the views bind nothing yet. The screens' own features replace
// these one by one. Main thread only.

// Models that keep nothing beyond the navigator.
class ZVKOnBoardingViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

class ZVKGameRulesViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

class ZVKForceUpdateAppViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

class ZVKCongratulationsViewModel final : public frame::ZVKViewModelBase {
public:
    // A view over a string literal, so it stays valid for the whole run.
    static constexpr std::string_view RETRY_POPUP_PATH{"Presentation/Monocomponent/ZVKMonoPopUpRetry"};

    using ZVKViewModelBase::ZVKViewModelBase;
};

class ZVKWelcomeViewModel final : public frame::ZVKViewModelBase {
public:
    // Takes over the AR manager: the caller's pointer is null after the call.
    ZVKWelcomeViewModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager)
        : ZVKViewModelBase(a_navigator), m_arManager(std::move(a_arManager)) {}

private:
    // Destroyed with the model, so no raw pointer to it may be kept beyond the model's life.
    std::unique_ptr<services::IARManager> m_arManager;
};

class ZVKLoginViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKLoginViewModel(services::IAuthenticationManager& a_authentication, frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication) {}

private:
    // A reference, so the manager must outlive the model, and the model cannot be assigned to.
    services::IAuthenticationManager& m_authentication;
};

// The registration steps: each keeps the train it was given; the steps after the name mark the train
// with the step reached.
class ZVKRegisterStepViewModel : public frame::ZVKViewModelBase {
public:
    // Read-only, as the train changes only in the marking constructor. The reference is good for
    // as long as the model lives.
    [[nodiscard]] const ZVKRegisterDataTrain& Train() const noexcept { return m_train; }

protected:
    // For screens that leave the train's mark as it came, such as the name and forgotten-password
    // ones.
    ZVKRegisterStepViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                             frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_train(std::move(a_train)) {}
    // Delegates to the constructor above, so m_train is filled before the body runs. The e-mail
    // step, for example, passes RegisterFromFlowType::Mail: its train is moved in with the mark of
    // the step before, and then the mark becomes Mail.
    ZVKRegisterStepViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                             frame::INavigator& a_navigator, RegisterFromFlowType a_step)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator) {
        // Has to work on m_train, because a_train has already been moved from by the delegated
        // constructor.
        m_train.SetRegisterFrom(a_step);
    }

private:
    services::IAuthenticationManager& m_authentication;
    // Held by value and private: derived steps read it through Train() and set the mark by the
    // constructor they choose.
    ZVKRegisterDataTrain m_train;
};

// Passes no step to the base, so opening the name screen does not touch the mark.
class ZVKRegisterNameViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterNameViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                             frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator) {}
};

// Uses the step base for its train and manager only; it is not a marked step, so the mark in the
// train survives a visit here.
class ZVKForgotPasswordViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKForgotPasswordViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                               frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator) {}
};

// The first of the marked steps. Going forward, the mark runs from Pass to Mail, Terms and
// UserInvitation. As it is set on construction, opening the model of an earlier marked step sets
// it back.
class ZVKRegisterPasswordConfirmViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterPasswordConfirmViewModel(services::IAuthenticationManager& a_authentication,
                                        ZVKRegisterDataTrain a_train, frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator, RegisterFromFlowType::Pass) {}
};

class ZVKRegisterEmailViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterEmailViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                              frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator, RegisterFromFlowType::Mail) {}
};

class ZVKRegisterTermsConditionsViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterTermsConditionsViewModel(services::IAuthenticationManager& a_authentication,
                                        ZVKRegisterDataTrain a_train, frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator, RegisterFromFlowType::Terms) {}
};

// The last marked step, and the only registration model here that also owns a service.
class ZVKCodeInvitationViewModel final : public ZVKRegisterStepViewModel {
public:
    // The parameter order differs from the other steps: the player manager comes second and the
    // train last. The base takes and marks the train before the player manager is moved in.
    ZVKCodeInvitationViewModel(services::IAuthenticationManager& a_authentication,
                               std::unique_ptr<services::IPlayerManager> a_playerManager,
                               frame::INavigator& a_navigator, ZVKRegisterDataTrain a_train)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator,
                                   RegisterFromFlowType::UserInvitation),
          m_playerManager(std::move(a_playerManager)) {}

private:
    // Destroyed before the base's members, so the train still exists while the player manager is
    // being torn down.
    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

// One model for both legal texts. It derives from the plain base rather than from the step, so
// opening a text leaves the train's mark at the step that was reached.
class ZVKPPandTOSViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKPPandTOSViewModel(frame::ZVKPrivacyPolicyAndTermsComingFrom a_from, ZVKRegisterDataTrain a_train,
                         frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_from(a_from), m_train(std::move(a_train)) {}

    // Tells where the text was opened from; the terms step, for one, passes Register.
    [[nodiscard]] frame::ZVKPrivacyPolicyAndTermsComingFrom From() const noexcept { return m_from; }

private:
    frame::ZVKPrivacyPolicyAndTermsComingFrom m_from;
    // Kept as it came in, since the registration needs it again once the text is closed.
    ZVKRegisterDataTrain m_train;
};

// Serves both the password and the e-mail screens.
class ZVKUpdatePasswordViewModel final : public frame::ZVKViewModelBase {
public:
    // The profile is taken by value and moved in, so the model holds a record of its own.
    ZVKUpdatePasswordViewModel(services::IAuthenticationManager& a_authentication, backend::ProfileData a_profile,
                               frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_profile(std::move(a_profile)) {}

private:
    services::IAuthenticationManager& m_authentication;
    backend::ProfileData m_profile;
};

// Views
class ZVKWelcomeView final : public frame::ZVKPlainView<ZVKWelcomeView, ZVKWelcomeViewModel> {};
// Each view names itself as the first template argument and its model as the second. The empty
// body leaves all behaviour to ZVKPlainView.
class ZVKLoginView final : public frame::ZVKPlainView<ZVKLoginView, ZVKLoginViewModel> {};
class ZVKRegisterNameView final : public frame::ZVKPlainView<ZVKRegisterNameView, ZVKRegisterNameViewModel> {};
class ZVKRegisterEmailView final : public frame::ZVKPlainView<ZVKRegisterEmailView, ZVKRegisterEmailViewModel> {};
class ZVKRegisterPasswordConfirmView final
    : public frame::ZVKPlainView<ZVKRegisterPasswordConfirmView, ZVKRegisterPasswordConfirmViewModel> {};
class ZVKRegisterTermsConditionsView final
    : public frame::ZVKPlainView<ZVKRegisterTermsConditionsView, ZVKRegisterTermsConditionsViewModel> {};
class ZVKCongratulationsView final : public frame::ZVKPlainView<ZVKCongratulationsView, ZVKCongratulationsViewModel> {};
class ZVKOnBoardingView final : public frame::ZVKPlainView<ZVKOnBoardingView, ZVKOnBoardingViewModel> {};
class ZVKForgotPasswordView final : public frame::ZVKPlainView<ZVKForgotPasswordView, ZVKForgotPasswordViewModel> {};
class ZVKCodeInvitationView final : public frame::ZVKPlainView<ZVKCodeInvitationView, ZVKCodeInvitationViewModel> {};
class ZVKPrivacyPolicyView final : public frame::ZVKPlainView<ZVKPrivacyPolicyView, ZVKPPandTOSViewModel> {};
class ZVKTermsOfServiceView final : public frame::ZVKPlainView<ZVKTermsOfServiceView, ZVKPPandTOSViewModel> {};
class ZVKGameRulesView final : public frame::ZVKPlainView<ZVKGameRulesView, ZVKGameRulesViewModel> {};
class ZVKForceUpdateAppView final : public frame::ZVKPlainView<ZVKForceUpdateAppView, ZVKForceUpdateAppViewModel> {};
class ZVKUpdatePasswordView final : public frame::ZVKPlainView<ZVKUpdatePasswordView, ZVKUpdatePasswordViewModel> {};
// Bound to the password model, so a change to that model's constructor reaches both update
// screens.
class ZVKUpdateEmailView final : public frame::ZVKPlainView<ZVKUpdateEmailView, ZVKUpdatePasswordViewModel> {};

// Registers the views above as components that templates may name.
void RegisterAccountScreens();

} // namespace account
