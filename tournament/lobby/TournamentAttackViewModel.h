#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/dto/tapper/PimboOponentDTO.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/dto/tapper/ZVKGameState.h"
#include "backend/gateways/ITapperGateway.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tournament/lobby/PlayRefusal.h"
#include "tournament/lobby/ShownPimbo.h"

namespace tournament {

// The attack set-up's model ("TournamentAttack"): the opponent the server picks for this device, its
// loaded outfit, the four power-up slots, the may-play request and the road into the tournament game. It
// follows the shared tournament state from its construction on: a repeated state is ignored, one that
// waits for results opens the result screen.
//
// Play goes ahead only once a running tournament and the opponent's outfit are known (PlayReady); a
// may-play request in flight keeps a second one from being sent. A refused or failed may-play request
// leaves Play usable again, except for a time-out, whose re-send answers later. The server spends a life
// on a yes, so a request that failed without a refusal the game knows (an answer that could not be read)
// may have let the player in: the next Play sends that same request again, with its id and power-ups, and
// the game opens with the power-ups it asked for. Main thread only.
class TournamentAttackViewModel final : public frame::ZVKViewModelBase {
public:
    static constexpr std::size_t SLOT_COUNT{4};
    using Slots = std::array<std::optional<backend::TournamentPowerUp>, SLOT_COUNT>;
    using Action = std::function<void()>;
    using FailureAction = std::function<void(const std::string&)>;

    TournamentAttackViewModel(frame::GameStateListener& a_listener, frame::INavigator& a_navigator,
                              std::unique_ptr<services::IStoreManager> a_storeManager,
                              std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                              services::IAuthenticationManager& a_authentication,
                              std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                              std::unique_ptr<services::IPlayerManager> a_playerManager,
                              std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                              backend::PimboInfoAttackDefenseDTO a_info);

    // Requests
    void GetEnemyAccessories();
    void UpdateGameState();
    void InitializeTapper(const std::optional<backend::HomeViewDTO>& a_state);
    // Loads the opponent's outfit and keeps it for the game; a_dressUp then dresses the shown Pimbo with it.
    void DressPimbo(const ShownPimbo::Slots& a_slots, ShownPimbo::OnDressed a_dressUp);
    void PreparePowerUps(const Slots& a_slots);

    // Play
    void PlayActualGame();
    [[nodiscard]] std::vector<backend::TournamentPowerUp> EvaluatePowerUps() const;
    void GoToGame();
    void OnTryExitView();

    // State
    [[nodiscard]] const backend::PimboInfoAttackDefenseDTO& IntroDTO() const noexcept { return m_introDTO; }
    [[nodiscard]] bool WaitingForPlayedConfirmation() const noexcept { return m_waitingForPlayedConfirmation; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::HomeViewDTO>>& Tapper() noexcept {
        return m_tapper;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<Slots>& PowerUpsSelected() noexcept { return m_powerUpsSelected; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::PimboOponentDTO>>& OponentDTO() noexcept {
        return m_oponentDTO;
    }
    // True once a running tournament and the opponent's outfit are both known.
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& PlayReady() noexcept { return m_playReady; }
    [[nodiscard]] const std::vector<backend::TournamentPowerUp>& PowerUpsToUse() const noexcept {
        return powerUpsToUse;
    }
    [[nodiscard]] services::IStoreManager& StoreManager() const noexcept { return *m_storeManager; }
    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const noexcept { return *m_assetBundleManager; }
    [[nodiscard]] tapgame::IDressingManager& DressingManager() const noexcept { return *m_dressingManager; }

    Action OnNoCameraPermision{[] {}};
    Action OnPlayerCanNotPlayToTapperByInactiveTapper{[] {}};
    Action OnPlayerCanNotPlayToTapperByDeviceAlreadyPlayed{[] {}};
    Action OnTapperIsInSecondDeathTime{[] {}};
    // A may-play request that failed for any other reason, with the error's text for the player.
    FailureAction OnPlayRequestFailed{[](const std::string&) {}};

private:
    // One may-play request, kept until its outcome is known.
    struct MayPlayCall {
        std::string m_clientRequestId;
        std::vector<backend::TournamentPowerUp> m_items;
        Slots m_slots;
    };

    void OnCanPlay(bool a_mayPlay);
    void OnCanPlayFailed(const std::string& a_errors);
    // Raises the callback of a refusal the screen handles; false for the others.
    bool TakeRefusalRoad(PlayRefusal::Kind a_kind);
    void RefreshPlayReady();
    void OpenGameWith(const Slots& a_slots);

    frame::GameStateListener& m_gameStateListener;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    services::IAuthenticationManager& m_authenticationManager;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    backend::PimboInfoAttackDefenseDTO m_introDTO;
    bool m_waitingForPlayedConfirmation{};
    home::ZVKGameState GameState{home::ZVKGameState::Undefined};
    frame::ZVKReactiveProperty<std::optional<backend::HomeViewDTO>> m_tapper;
    frame::ZVKReactiveProperty<Slots> m_powerUpsSelected;
    frame::ZVKReactiveProperty<std::optional<backend::PimboOponentDTO>> m_oponentDTO;
    frame::ZVKReactiveProperty<bool> m_playReady{false};
    std::vector<backend::TournamentPowerUp> powerUpsToUse{};
    std::optional<tapgame::PimboOutfit> m_outfit{};
    std::optional<MayPlayCall> m_mayPlayCall{};
};

} // namespace tournament
