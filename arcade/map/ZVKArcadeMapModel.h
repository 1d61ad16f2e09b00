#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"

namespace arcade {

class ZVKArcadeMapModel final : public frame::ZVKViewModelBase {
public:
    ZVKArcadeMapModel(frame::INavigator& a_navigator, std::unique_ptr<services::IPlayerManager> a_playerManager,
                      services::IAuthenticationManager& a_authentication)
        : ZVKViewModelBase(a_navigator), m_playerManager(std::move(a_playerManager)),
          m_authentication(a_authentication) {}

private:
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    services::IAuthenticationManager& m_authentication;
};

} // namespace arcade
