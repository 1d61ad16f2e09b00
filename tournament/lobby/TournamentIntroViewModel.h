#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/gateways/ITapperGateway.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace store {
class LivesViewpartModel;
}

namespace tournament {

// The lobby's model ("TournamentIntro"): the lobby data, the dressed accessories and the owned power-ups,
// each asked once by the view and published on its reactive value; the first-death-time check; and the
// roads out: the attack set-up, the store and home. Failed requests are only logged.
//
// Main thread only; the callbacks the view replaces start as no-ops.
class TournamentIntroViewModel final : public frame::ZVKViewModelBase {
public:
    using Action = std::function<void()>;

    TournamentIntroViewModel(frame::GameStateListener& a_listener, float a_time,
                             std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                             std::unique_ptr<services::IPlayerManager> a_playerManager,
                             std::unique_ptr<services::IStoreManager> a_storeManager,
                             std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                             frame::INavigator& a_navigator);

    // Requests
    void CheckIfTapperInFirstDeathTime();
    void GetIntroInfo();
    void GetCurrentAccessories();
    void GetMyPowerUps();

    // Roads out
    // Nothing before the lobby data have arrived: the attack set-up needs them.
    void GoToTournamentAttack();
    void Store();
    void Back();

    // Parts
    [[nodiscard]] std::shared_ptr<store::LivesViewpartModel> LivesModel() const;

    // State
    [[nodiscard]] float MusicTime() const noexcept { return m_time; }
    [[nodiscard]] tapgame::IDressingManager& DressingManager() const noexcept { return *m_dressingManager; }
    [[nodiscard]] std::optional<backend::HomeViewDTO> CurrentState() const {
        return m_gameStateListener.HomeViewDTO().Value();
    }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::PimboInfoAttackDefenseDTO>>& IntroDTO() noexcept {
        return m_introDTO;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<std::vector<backend::StoreItemIdentifier>>>&
    CurrentAccessories() noexcept {
        return m_currentAccessories;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<std::vector<backend::TournamentPowerUp>>>&
    PowerUps() noexcept {
        return powerUps;
    }

    Action OnTapperIsInFirstDeathTime{[] {}};
    Action OnAddNewFreeLive{[] {}};
    Action OnBuyConfirmed{[] {}};

private:
    frame::GameStateListener& m_gameStateListener;
    float m_time;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    frame::ZVKReactiveProperty<std::optional<backend::PimboInfoAttackDefenseDTO>> m_introDTO;
    frame::ZVKReactiveProperty<std::optional<std::vector<backend::StoreItemIdentifier>>> m_currentAccessories;
    frame::ZVKReactiveProperty<std::optional<std::vector<backend::TournamentPowerUp>>> powerUps;
};

} // namespace tournament
