#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

class ZVKLoginViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKLoginViewModel(services::IAuthenticationManager& a_authentication, frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication) {}

private:
    services::IAuthenticationManager& m_authentication;
};

} // namespace account
