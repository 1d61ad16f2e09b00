#pragma once

#include <string>
#include <utility>

#include "backend/dto/player/ProfileData.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// Serves both the password and the e-mail screens: both return to the profile editor with the profile
// record it was showing.
class ZVKUpdatePasswordViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKUpdatePasswordViewModel(services::IAuthenticationManager& a_authentication, backend::ProfileData a_profile,
                               frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_profile(std::move(a_profile)) {}

    [[nodiscard]] services::IAuthenticationManager& Manager() const noexcept { return m_authentication; }
    [[nodiscard]] const backend::ProfileData& InfoPlayer() const noexcept { return m_profile; }

    // The profile record carries the new address, so the editor shows it without asking the backend.
    void UpdateEmail(std::string a_email) { m_profile.UpdateEmail(std::move(a_email)); }
    // Back to the profile editor, with the record.
    void GoBack();

private:
    services::IAuthenticationManager& m_authentication;
    backend::ProfileData m_profile;
};

} // namespace account
