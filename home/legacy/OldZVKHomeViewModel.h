#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ZVKGameState.h"
#include "engine/math/Vector3.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "home/gamestate/HeldHomeState.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/storage/ComplexLocalStorage.h"

namespace frame {
class GameStateListener;
}

namespace services {
class IARManager;
class IAuthenticationManager;
class IPlayerManager;
class IStoreManager;
} // namespace services

namespace tapgame {
class IDressingManager;
class OffGamePimboModel;
} // namespace tapgame

namespace home {

class HomePodiumItemModel;
class InfoDudidViewPartModel;
class TournamentItemModel;
class ZVKLuxMoneyViewpartModel;

// The older 360-degree home's model: it follows the published home state, fetches the profile, the
// dressed accessories and the consolation prize, and offers the items' part models and where they lead.
//
//   auto model = std::make_unique<OldZVKHomeViewModel>(session, navigator, listener, ar, player, store,
//                                                      dressing, NavigateFrom::Shop);
//   model->MyProfileDTO().Subscribe(…);   model->GetMyProfileDTO();
//
// A state that differs from the last by the sameness rule recomputes GameState; one whose tournament status
// cannot be read is logged and leaves the last state. Answers after the model is gone are dropped. The
// session and the listener outlive the model; it owns the managers. Main thread only.
class OldZVKHomeViewModel final : public frame::ZVKViewModelBase {
public:
    using State = std::optional<backend::HomeViewDTO>;
    using Dress = std::optional<std::vector<backend::StoreItemIdentifier>>;

    static constexpr std::string_view GAME_INTRODUCTION_KEY{"GameIntroductionWatched"};

    OldZVKHomeViewModel(services::IAuthenticationManager& a_authenticationManager, frame::INavigator& a_navigator,
                        frame::GameStateListener& a_gameStateListener,
                        std::unique_ptr<services::IARManager> a_arManager,
                        std::unique_ptr<services::IPlayerManager> a_playerManager,
                        std::unique_ptr<services::IStoreManager> a_storeManager,
                        std::unique_ptr<tapgame::IDressingManager> a_dressingManager, frame::NavigateFrom a_from);
    ~OldZVKHomeViewModel() override;

    // State
    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }
    [[nodiscard]] ZVKGameState GameState() const noexcept { return m_held.GameState(); }
    [[nodiscard]] const State& Tapper() const noexcept { return m_held.Tapper(); }
    [[nodiscard]] frame::ZVKReactiveProperty<State>& HomeInfo() noexcept { return m_homeInfo; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>>& MyProfileDTO() noexcept {
        return m_myProfileDTO;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<Dress>& PimboCustomDressDTO() noexcept { return m_pimboCustomDressDTO; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::LoserPrizeNotificationDTO>>&
    LoserPrizeNotificationDTO() noexcept {
        return m_loserPrizeNotificationDTO;
    }
    // Never raised: kept for the screens that listen to it.
    [[nodiscard]] std::function<void(ZVKGameState, const backend::HomeViewDTO&)>& OnChangeState() noexcept {
        return m_onChangeState;
    }
    [[nodiscard]] services::IARManager& ArManager() const noexcept { return *m_arManager; }
    [[nodiscard]] tapgame::IDressingManager& DressingManager() const noexcept { return *m_dressingManager; }

    // Requests
    void UpdateGameState();
    void GetMyProfileDTO();
    void GetPimboCustomDress();
    void GetLoserPrizeNotification();
    void CallLoserNotificationRead();
    [[nodiscard]] bool GameIntroductionHasBeenWatched() const;
    void GameIntroductionAsWatched();

    // The AR camera
    void AllowMoveCamera(bool a_allow);
    void ARCameraLookAt(engine::Vector3 a_point);

    // The screen parts' models
    [[nodiscard]] std::shared_ptr<TournamentItemModel> TournamentModel(bool a_animate);
    [[nodiscard]] std::shared_ptr<HomePodiumItemModel> PodiumModel(bool a_animate);
    [[nodiscard]] std::shared_ptr<tapgame::OffGamePimboModel> PimboModel();
    [[nodiscard]] std::shared_ptr<ZVKLuxMoneyViewpartModel> LuxMoneyLogic() const;
    [[nodiscard]] std::shared_ptr<InfoDudidViewPartModel> InfoDudidLogic();

    // Where the home leads
    void OnClickOnHouse();
    void OnClickOnArcade();
    void OnClickOnRanking();
    void OnClickShop();
    void OnClickMoney();
    void GoToGame();
    void OnResetView();

    // The listener of the published state.
    void ChangeHomeViewDTO(const State& a_state);

private:
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    services::IAuthenticationManager& m_authenticationManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::unique_ptr<services::IARManager> m_arManager;
    frame::GameStateListener& m_gameStateListener;
    std::function<void(ZVKGameState, const backend::HomeViewDTO&)> m_onChangeState{
        [](ZVKGameState, const backend::HomeViewDTO&) {}};
    frame::ComplexLocalStorage<std::string> m_gameIntroductionLocalStorage;
    frame::ZVKReactiveProperty<State> m_homeInfo;
    frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>> m_myProfileDTO;
    frame::ZVKReactiveProperty<Dress> m_pimboCustomDressDTO;
    frame::ZVKReactiveProperty<std::optional<backend::LoserPrizeNotificationDTO>> m_loserPrizeNotificationDTO;
    HeldHomeState m_held{"OldZVKHomeViewModel"};
    frame::NavigateFrom m_from;
};

} // namespace home
