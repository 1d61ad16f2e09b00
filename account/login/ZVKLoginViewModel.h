#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// The login screen's model: a logged player goes home, dropping any unfinished registration.
class ZVKLoginViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKLoginViewModel(services::IAuthenticationManager& a_authentication, frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication) {}

    [[nodiscard]] services::IAuthenticationManager& Manager() const noexcept { return m_authentication; }

    // Forgets the unfinished registration, so that the next start does not resume it, and opens the home.
    void Home();
    // The recovery screen, with a train of the password-recovery flow.
    void GoToForgotPassword();
    void GoBack();

private:
    services::IAuthenticationManager& m_authentication;
};

} // namespace account
