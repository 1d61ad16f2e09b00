#include "tournament/lobby/TournamentAttackViewModel.h"

#include <utility>

#include "frame/reactive/Listener.h"

namespace tournament {

TournamentAttackViewModel::TournamentAttackViewModel(
    frame::GameStateListener& a_listener, frame::INavigator& a_navigator,
    std::unique_ptr<services::IStoreManager> a_storeManager,
    std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
    services::IAuthenticationManager& a_authentication, std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
    std::unique_ptr<services::IPlayerManager> a_playerManager,
    std::unique_ptr<tapgame::IDressingManager> a_dressingManager, backend::PimboInfoAttackDefenseDTO a_info)
    : ZVKViewModelBase(a_navigator), m_listener(a_listener), m_storeManager(std::move(a_storeManager)),
      m_assetBundleManager(std::move(a_assetBundleManager)), m_authentication(a_authentication),
      m_tapperGateway(std::move(a_tapperGateway)), m_playerManager(std::move(a_playerManager)),
      m_dressingManager(std::move(a_dressingManager)), m_info(std::move(a_info)) {
    Disposables().Add(m_listener.HomeViewDTO().Subscribe(
        frame::Listener<std::optional<backend::HomeViewDTO>>::Bind<&TournamentAttackViewModel::OnHomeState>(*this)));
}

} // namespace tournament
