#pragma once

#include <memory>
#include <optional>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace home {

// Follows the listener's home state from its construction on; the subscription ends with the model.
class ZVKHomeViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKHomeViewModel(services::IAuthenticationManager& a_authentication,
                     std::unique_ptr<services::IMediaManager> a_mediaManager, frame::INavigator& a_navigator,
                     frame::GameStateListener& a_listener, std::unique_ptr<services::IARManager> a_arManager,
                     std::unique_ptr<services::IPlayerManager> a_playerManager,
                     std::unique_ptr<services::IStoreManager> a_storeManager,
                     std::unique_ptr<tapgame::IDressingManager> a_dressingManager, frame::NavigateFrom a_from);

    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }
    // The last home state published since the model was built; nothing before the first.
    [[nodiscard]] const std::optional<backend::HomeViewDTO>& LastHomeState() const noexcept { return m_home; }
    [[nodiscard]] int GameState() const noexcept { return m_gameState; }

private:
    void OnHomeState(const std::optional<backend::HomeViewDTO>& a_home) { m_home = a_home; }

    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    frame::GameStateListener& m_listener;
    std::unique_ptr<services::IARManager> m_arManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    frame::NavigateFrom m_from;
    std::optional<backend::HomeViewDTO> m_home{};
    int m_gameState{-1};
};

} // namespace home
