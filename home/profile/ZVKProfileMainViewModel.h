#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"

namespace home {

class ZVKProfileMainViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKProfileMainViewModel(services::IAuthenticationManager& a_authentication,
                            std::unique_ptr<services::IMediaManager> a_mediaManager,
                            std::unique_ptr<services::IPlayerManager> a_playerManager, frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_mediaManager(std::move(a_mediaManager)),
          m_playerManager(std::move(a_playerManager)) {}

private:
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

} // namespace home
