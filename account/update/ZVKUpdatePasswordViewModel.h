#pragma once

#include <utility>

#include "backend/dto/player/ProfileData.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// Serves both the password and the e-mail screens.
class ZVKUpdatePasswordViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKUpdatePasswordViewModel(services::IAuthenticationManager& a_authentication, backend::ProfileData a_profile,
                               frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_profile(std::move(a_profile)) {}

private:
    services::IAuthenticationManager& m_authentication;
    backend::ProfileData m_profile;
};

} // namespace account
