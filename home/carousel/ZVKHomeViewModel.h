#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/player/ProfileData.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ZVKGameState.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "home/gamestate/HeldHomeState.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/storage/ComplexLocalStorage.h"

namespace engine {
class Sprite;
}

namespace frame {
class GameStateListener;
}

namespace services {
class IARManager;
class IAuthenticationManager;
class IMediaManager;
class IPlayerManager;
class IStoreManager;
} // namespace services

namespace tapgame {
class IDressingManager;
}

namespace tournament {
class PublicProfileUIComponent;
}

namespace home {

class AvatarUIComponent;
class InfoDudidViewPartModel;
class TournamentItemModel;

// The live home's model: it follows the home state the listener publishes, derives the game state from
// it, opens the results when they are pending, sends a player who came from a notification to the
// tournament lobby, fetches the profile summary and offers the actions of the carousel and its buttons.
//
//   auto model = std::make_unique<ZVKHomeViewModel>(session, media, navigator, listener, ar, player, store,
//                                                   dressing, NavigateFrom::Undefined);
//   model->MyProfileDTO().Subscribe(…);   model->GetMyProfileDTO();
//   model->UpdateGameState();             // the answer reaches HomeInfo and the card
//
// Only a state that differs from the last one by the sameness rule recomputes GameState; a state whose
// tournament status cannot be read is logged and skipped, keeping the last state. Answers after the model
// is gone are dropped. The session and the listener outlive the model; it owns the managers. Main thread only.
class ZVKHomeViewModel final : public frame::ZVKViewModelBase {
public:
    using State = std::optional<backend::HomeViewDTO>;

    static constexpr std::string_view GAME_INTRODUCTION_KEY{"GameIntroductionWatched"};

    ZVKHomeViewModel(services::IAuthenticationManager& a_authenticationManager,
                     std::unique_ptr<services::IMediaManager> a_mediaManager, frame::INavigator& a_navigator,
                     frame::GameStateListener& a_gameStateListener, std::unique_ptr<services::IARManager> a_arManager,
                     std::unique_ptr<services::IPlayerManager> a_playerManager,
                     std::unique_ptr<services::IStoreManager> a_storeManager,
                     std::unique_ptr<tapgame::IDressingManager> a_dressingManager, frame::NavigateFrom a_from);
    ~ZVKHomeViewModel() override;

    // State
    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }
    [[nodiscard]] ZVKGameState GameState() const noexcept { return m_held.GameState(); }
    // The last state accepted as a change; none before the first.
    [[nodiscard]] const State& Tapper() const noexcept { return m_held.Tapper(); }
    [[nodiscard]] frame::ZVKReactiveProperty<State>& HomeInfo() noexcept { return m_homeInfo; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>>& MyProfileDTO() noexcept {
        return m_myProfileDTO;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::LoserPrizeNotificationDTO>>&
    LoserPrizeNotificationDTO() noexcept {
        return m_loserPrizeNotificationDTO;
    }
    [[nodiscard]] services::IARManager& ArManager() const noexcept { return *m_arManager; }
    [[nodiscard]] frame::GameStateListener& RankedGameStateListener() const noexcept { return m_gameStateListener; }

    // Requests
    void UpdateGameState();
    void GetMyProfileDTO();
    void GetLoserPrizeNotification();

    // The player
    void InitializeAvatarPhoto(AvatarUIComponent& a_avatar);
    // Prepares the own profile card and returns the logged player's user name.
    std::string InitializePublicProfile(tournament::PublicProfileUIComponent& a_popUp);
    [[nodiscard]] bool PlayerHasAcceptedTerms() const;
    void OnTermsOfUseAccepted();
    [[nodiscard]] bool GameIntroductionHasBeenWatched() const;
    void GameIntroductionAsWatched();

    // The screen parts' models
    [[nodiscard]] std::shared_ptr<TournamentItemModel> TournamentModel(bool a_showAnimation,
                                                                       std::function<void()> a_interactuableHome,
                                                                       std::function<void(int)> a_onStateChangeColor);
    [[nodiscard]] std::shared_ptr<InfoDudidViewPartModel> InfoDudidLogic();

    // Where the home leads
    void GoToGame();
    void OnClickOnArcade();
    void OnClickShop();
    void OnClickOnRanking();
    void OnClickSettings();
    void OnClickMerchandising();
    void OnClickMoney();
    void OnResetView();

    // Listeners of the published state and of HomeInfo.
    void ChangeHomeViewDTO(const State& a_state);
    void SendToTournament(const State& a_state);

private:
    void DownloadMainPhoto(std::function<void(const std::shared_ptr<engine::Sprite>&)> a_onPhoto);

    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    services::IAuthenticationManager& m_authenticationManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::unique_ptr<services::IARManager> m_arManager;
    frame::GameStateListener& m_gameStateListener;
    std::optional<backend::AuthenticatedPlayer> m_loggedPlayer;
    backend::ProfileData m_playerData;
    frame::ComplexLocalStorage<std::string> m_gameIntroductionLocalStorage;
    frame::ZVKReactiveProperty<State> m_homeInfo;
    frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>> m_myProfileDTO;
    frame::ZVKReactiveProperty<std::optional<backend::LoserPrizeNotificationDTO>> m_loserPrizeNotificationDTO;
    HeldHomeState m_held{"ZVKHomeViewModel"};
    frame::NavigateFrom m_from;
};

} // namespace home
