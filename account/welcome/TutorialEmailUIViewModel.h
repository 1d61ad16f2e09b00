#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// The e-mail capture of a device without a gyroscope: the address goes to the backend with the device
// model, so that the player hears when the game runs on the device.
class TutorialEmailUIViewModel final : public frame::ZVKViewModelBase {
public:
    TutorialEmailUIViewModel(services::IAuthenticationManager& a_authentication, frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication) {}

    [[nodiscard]] services::IAuthenticationManager& Manager() const noexcept { return m_authentication; }

    // The address was taken: reported, then the welcome screen.
    void EmailSent();
    void GoBack();

private:
    services::IAuthenticationManager& m_authentication;
};

} // namespace account
