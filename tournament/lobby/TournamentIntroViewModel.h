#pragma once

#include <memory>
#include <utility>

#include "backend/gateways/ITapperGateway.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace tournament {

class TournamentIntroViewModel final : public frame::ZVKViewModelBase {
public:
    TournamentIntroViewModel(frame::GameStateListener& a_listener, float a_time,
                             std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                             std::unique_ptr<services::IPlayerManager> a_playerManager,
                             std::unique_ptr<services::IStoreManager> a_storeManager,
                             std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                             frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_listener(a_listener), m_time(a_time),
          m_tapperGateway(std::move(a_tapperGateway)), m_playerManager(std::move(a_playerManager)),
          m_storeManager(std::move(a_storeManager)), m_dressingManager(std::move(a_dressingManager)) {}

private:
    frame::GameStateListener& m_listener;
    float m_time;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    int m_gameState{-1};
};

} // namespace tournament
