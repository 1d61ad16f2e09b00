#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IVibrationManager.h"
#include "services/session/IAuthenticationManager.h"

namespace home {

class ZVKProfileSettingsViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKProfileSettingsViewModel(services::IAuthenticationManager& a_authentication,
                                std::unique_ptr<services::IPlayerManager> a_playerManager,
                                std::unique_ptr<services::IVibrationManager> a_vibrationManager,
                                frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_playerManager(std::move(a_playerManager)), m_vibrationManager(std::move(a_vibrationManager)) {}

private:
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IVibrationManager> m_vibrationManager;
};

} // namespace home
