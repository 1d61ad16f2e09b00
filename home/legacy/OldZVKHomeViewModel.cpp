/*
 * Follows the home state published by the game-state listener and gives the screen reactive
 * values, part models and click handlers. The constructor subscribes ChangeHomeViewDTO, which
 * passes a state through m_held first and then to m_homeInfo, so a subscriber to the latter finds
 * GameState() already updated. Requests for the profile, accessories and prize go to the player
 * manager, and their answers arrive later in the matching properties. Part models are built on
 * demand around managers this object owns, while the click handlers record an analytics action,
 * navigate, or do both.
 */
#include "home/legacy/OldZVKHomeViewModel.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/FetchInto.h"
#include "frame/reactive/Listener.h"
#include "home/items/TournamentItemModel.h"
#include "home/legacy/HomePodiumItemModel.h"
#include "home/widgets/InfoDudidViewPartModel.h"
#include "home/widgets/ZVKLuxMoneyViewpartModel.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/PimboModel.h"

namespace home {
namespace {

constexpr std::string_view OWNER = "OldZVKHomeViewModel";

void SendHome(frame::HomeAction a_action) {
    frame::MyAnalytics::Home()[a_action].Send();
}

} // namespace

OldZVKHomeViewModel::OldZVKHomeViewModel(services::IAuthenticationManager& a_authenticationManager,
                                         frame::INavigator& a_navigator, frame::GameStateListener& a_gameStateListener,
                                         std::unique_ptr<services::IARManager> a_arManager,
                                         std::unique_ptr<services::IPlayerManager> a_playerManager,
                                         std::unique_ptr<services::IStoreManager> a_storeManager,
                                         std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                                         frame::NavigateFrom a_from)
    : ZVKViewModelBase(a_navigator), m_playerManager(std::move(a_playerManager)),
      m_storeManager(std::move(a_storeManager)), m_authenticationManager(a_authenticationManager),
      m_dressingManager(std::move(a_dressingManager)), m_arManager(std::move(a_arManager)),
      m_gameStateListener(a_gameStateListener), m_from(a_from) {
    // Subscribing in the body, after the initialiser list, means m_held and m_homeInfo exist
    // before a state can reach ChangeHomeViewDTO. The subscription is kept in Disposables()
    // because the listener outlives this model and the binding refers to *this.
    Disposables().Add(m_gameStateListener.HomeViewDTO().Subscribe(
        frame::Listener<State>::Bind<&OldZVKHomeViewModel::ChangeHomeViewDTO>(*this)));
}

// Defined here because the header only forward-declares the manager types, and destroying their
// unique_ptr members needs the complete types included above.
OldZVKHomeViewModel::~OldZVKHomeViewModel() = default;

// ---- The home state

void OldZVKHomeViewModel::ChangeHomeViewDTO(const State& a_state) {
    // An empty state is ignored, so m_homeInfo keeps its last value instead of being cleared.
    if (!a_state) return;
    switch (m_held.Take(*a_state)) {
    case HeldHomeState::Taken::Unreadable:
        return;
    case HeldHomeState::Taken::New:
        // GameState() is read after Take, so it belongs to the incoming state. A repeated
        // WaitingResults state takes the Same branch instead: it still refreshes m_homeInfo but
        // does not open the results again.
        if (m_held.GameState() == ZVKGameState::WaitingResults)
            Navigator().ResultGame(a_state->CurrentTapper().TapperId());
        break;
    case HeldHomeState::Taken::Same:
        break;
    }
    m_homeInfo.SetValue(a_state);
}

void OldZVKHomeViewModel::UpdateGameState() {
    // A state published in response comes back through the constructor's subscription, not through
    // a return value here.
    m_gameStateListener.RequestUpdate();
}

void OldZVKHomeViewModel::GetMyProfileDTO() {
    // The caller gets no result or error: a screen has to subscribe to MyProfileDTO() to see the
    // answer, and a failure goes to the log callback.
    m_playerManager->GetMyProfile(frame::FetchInto::Property(GetLifetime(), m_myProfileDTO),
                                  frame::FetchInto::LogFailure(OWNER, "the profile"));
}

void OldZVKHomeViewModel::GetPimboCustomDress() {
    m_playerManager->GetDressedAccessories(frame::FetchInto::Property(GetLifetime(), m_pimboCustomDressDTO),
                                           frame::FetchInto::LogFailure(OWNER, "the dressed accessories"));
}

void OldZVKHomeViewModel::GetLoserPrizeNotification() {
    m_playerManager->GetLoserPrizeNotification(frame::FetchInto::Property(GetLifetime(), m_loserPrizeNotificationDTO),
                                               frame::FetchInto::LogFailure(OWNER, "the consolation prize"));
}

void OldZVKHomeViewModel::CallLoserNotificationRead() {
    // Both callbacks are null, so neither outcome is reported here and m_loserPrizeNotificationDTO
    // keeps its value.
    m_playerManager->LoserPrizeNotificationRead(nullptr, nullptr);
}

bool OldZVKHomeViewModel::GameIntroductionHasBeenWatched() const {
    // Only the key's presence counts; the text "true" written by GameIntroductionAsWatched is not
    // read back.
    return m_gameIntroductionLocalStorage.Contains(GAME_INTRODUCTION_KEY);
}

void OldZVKHomeViewModel::GameIntroductionAsWatched() {
    m_gameIntroductionLocalStorage.Save(GAME_INTRODUCTION_KEY, "true");
}

// ---- The AR camera

void OldZVKHomeViewModel::AllowMoveCamera(bool a_allow) {
    // The manager's flag means the opposite: allowing movement passes false to the pause call.
    m_arManager->PauseARRotation(!a_allow);
}

void OldZVKHomeViewModel::ARCameraLookAt(engine::Vector3 a_point) {
    m_arManager->SetOffsetToLookAt(a_point);
}

// ---- The screen parts' models

std::shared_ptr<TournamentItemModel> OldZVKHomeViewModel::TournamentModel(bool a_animate) {
    // The two callbacks capture this raw, so they are bound to this model's lifetime in case the
    // part model outlives it.
    return std::make_shared<TournamentItemModel>(m_gameStateListener, *m_playerManager, *m_storeManager,
                                                 engine::BindToLifetime(GetLifetime(), [this] { UpdateGameState(); }),
                                                 engine::BindToLifetime(GetLifetime(), [this] { OnResetView(); }),
                                                 nullptr, nullptr, a_animate, m_arManager->GetCamera());
}

std::shared_ptr<HomePodiumItemModel> OldZVKHomeViewModel::PodiumModel(bool a_animate) {
    return std::make_shared<HomePodiumItemModel>(*m_playerManager, *m_dressingManager, a_animate,
                                                 m_arManager->GetCamera());
}

std::shared_ptr<tapgame::OffGamePimboModel> OldZVKHomeViewModel::PimboModel() {
    // Passes a non-owning pointer; the dressing manager stays owned by this view model.
    return std::make_shared<tapgame::OffGamePimboModel>(m_dressingManager.get());
}

std::shared_ptr<ZVKLuxMoneyViewpartModel> OldZVKHomeViewModel::LuxMoneyLogic() const {
    return std::make_shared<ZVKLuxMoneyViewpartModel>();
}

std::shared_ptr<InfoDudidViewPartModel> OldZVKHomeViewModel::InfoDudidLogic() {
    return std::make_shared<InfoDudidViewPartModel>(m_authenticationManager, Navigator());
}

// ---- Where the home leads

void OldZVKHomeViewModel::OnClickOnHouse() {
    SendHome(frame::HomeAction::ButtonHouse);
}

void OldZVKHomeViewModel::OnClickOnArcade() {
    SendHome(frame::HomeAction::ButtonArcade);
    Navigator().ArcadeMap();
}

void OldZVKHomeViewModel::OnClickOnRanking() {
    SendHome(frame::HomeAction::ButtonRanking);
    Navigator().Ranking(frame::NavigateFrom::Home);
}

void OldZVKHomeViewModel::OnClickShop() {
    SendHome(frame::HomeAction::ButtonStore);
    // The store, like the tournament intro, is opened with an Undefined origin, whereas the
    // ranking and the wallet are told Home.
    Navigator().Store(frame::NavigateFrom::Undefined, nullptr);
}

void OldZVKHomeViewModel::OnClickMoney() {
    Navigator().Wallet(frame::NavigateFrom::Home);
}

void OldZVKHomeViewModel::GoToGame() {
    SendHome(frame::HomeAction::ButtonTournament);
    Navigator().TournamentIntro(frame::NavigateFrom::Undefined, 0.0f);
}

void OldZVKHomeViewModel::OnResetView() {
    Navigator().Home(frame::NavigateFrom::Undefined);
}

} // namespace home
