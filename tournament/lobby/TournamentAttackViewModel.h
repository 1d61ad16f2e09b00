#pragma once

#include <memory>
#include <optional>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/gateways/ITapperGateway.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace tournament {

// Follows the listener's home state from its construction on; the subscription ends with the model.
class TournamentAttackViewModel final : public frame::ZVKViewModelBase {
public:
    TournamentAttackViewModel(frame::GameStateListener& a_listener, frame::INavigator& a_navigator,
                              std::unique_ptr<services::IStoreManager> a_storeManager,
                              std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                              services::IAuthenticationManager& a_authentication,
                              std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                              std::unique_ptr<services::IPlayerManager> a_playerManager,
                              std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                              backend::PimboInfoAttackDefenseDTO a_info);

    [[nodiscard]] const std::optional<backend::HomeViewDTO>& LastHomeState() const noexcept { return m_home; }

private:
    void OnHomeState(const std::optional<backend::HomeViewDTO>& a_home) { m_home = a_home; }

    frame::GameStateListener& m_listener;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    services::IAuthenticationManager& m_authentication;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    backend::PimboInfoAttackDefenseDTO m_info;
    std::optional<backend::HomeViewDTO> m_home{};
    int m_gameState{-1};
};

} // namespace tournament
