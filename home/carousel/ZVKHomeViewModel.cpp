/*
 * Turns the published home state and the player's taps into navigation, and fills the avatar and
 * the profile card. A state from the listener passes through ChangeHomeViewDTO to m_held, which
 * classifies it, and then into m_homeInfo, whose listener SendToTournament may open the lobby.
 * Both handlers depend on m_from, which is fixed at construction. The logged player is also a copy
 * taken at construction, while the terms check asks the session afresh. Callbacks that finish
 * later are either bound to this model's lifetime or capture nothing that belongs to it.
 */
#include "home/carousel/ZVKHomeViewModel.h"

#include <exception>
#include <utility>

#include "backend/dto/tapper/CurrentTapperStatus.h"
#include "backend/media/Resource.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/FetchInto.h"
#include "frame/reactive/Listener.h"
#include "home/items/TournamentItemModel.h"
#include "home/widgets/AvatarUIComponent.h"
#include "home/widgets/InfoDudidViewPartModel.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tournament/rankings/PublicProfileUIComponent.h"

namespace home {
namespace {

constexpr std::string_view OWNER = "ZVKHomeViewModel";

// Joins the owner, the step and the error: "the log-out failed" with "timeout" logs
// "ZVKHomeViewModel: the log-out failed: timeout". The view is converted to a string first because
// operator+ does not join a string with a string_view.
void LogError(std::string_view a_what, const std::string& a_error) {
    engine::Log::Error(std::string(OWNER) + ": " + std::string(a_what) + ": " + a_error);
}

void SendHome(frame::HomeAction a_action) {
    frame::MyAnalytics::Home()[a_action].Send();
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here.
// m_loggedPlayer must therefore stay declared before m_playerData, which is built from it, or from
// a default player when nobody is logged in.
ZVKHomeViewModel::ZVKHomeViewModel(services::IAuthenticationManager& a_authenticationManager,
                                   std::unique_ptr<services::IMediaManager> a_mediaManager,
                                   frame::INavigator& a_navigator, frame::GameStateListener& a_gameStateListener,
                                   std::unique_ptr<services::IARManager> a_arManager,
                                   std::unique_ptr<services::IPlayerManager> a_playerManager,
                                   std::unique_ptr<services::IStoreManager> a_storeManager,
                                   std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                                   frame::NavigateFrom a_from)
    : ZVKViewModelBase(a_navigator), m_playerManager(std::move(a_playerManager)),
      m_storeManager(std::move(a_storeManager)), m_authenticationManager(a_authenticationManager),
      m_dressingManager(std::move(a_dressingManager)), m_mediaManager(std::move(a_mediaManager)),
      m_arManager(std::move(a_arManager)), m_gameStateListener(a_gameStateListener),
      m_loggedPlayer(a_authenticationManager.WhoIsLogged()),
      m_playerData(m_loggedPlayer.value_or(backend::AuthenticatedPlayer())), m_from(a_from) {
    Disposables().Add(m_gameStateListener.HomeViewDTO().Subscribe(
        frame::Listener<State>::Bind<&ZVKHomeViewModel::ChangeHomeViewDTO>(*this)));
    Disposables().Add(m_homeInfo.Subscribe(frame::Listener<State>::Bind<&ZVKHomeViewModel::SendToTournament>(*this)));
}

// Defined here, where the manager interfaces are complete types. The header only forward-declares
// them, and a unique_ptr cannot delete an incomplete type.
ZVKHomeViewModel::~ZVKHomeViewModel() = default;

// ---- The home state

void ZVKHomeViewModel::ChangeHomeViewDTO(const State& a_state) {
    // An empty state leaves both the held state and HomeInfo as they were.
    if (!a_state) return;
    // Take must run before GameState and Tapper are read, since it updates what they return. New
    // and Same both go on to the last SetValue, so HomeInfo receives the latest state even when
    // the sameness rule finds no change. Pending results are opened only under New, so a repeated
    // WaitingResults state does not open them again.
    switch (m_held.Take(*a_state)) {
    case HeldHomeState::Taken::Unreadable:
        // The card, subscribed after the model, still hears of this state and shows its lives.
        return;
    case HeldHomeState::Taken::New:
        m_homeInfo.SetValue(m_held.Tapper());
        // The result screen comes home when it has no result (left to show); sending the player back to it
        // would bounce between the two screens until the next tournament opens.
        if (m_held.GameState() == ZVKGameState::WaitingResults && m_from != frame::NavigateFrom::Tournament)
            Navigator().ResultGame(a_state->CurrentTapper().TapperId());
        break;
    case HeldHomeState::Taken::Same:
        break;
    }
    m_homeInfo.SetValue(a_state);
}

void ZVKHomeViewModel::SendToTournament(const State& a_state) {
    // IsThereCurrentGame is tested before the current tapper is read. Any origin other than
    // Notification stops here, so an ordinary visit to the home stays on the carousel.
    if (!a_state || m_from != frame::NavigateFrom::Notification || !a_state->IsThereCurrentGame()) return;
    const backend::CurrentTapperStatus status = a_state->CurrentTapper().CurrentStatus();
    if (status == backend::CurrentTapperStatus::onGoing || status == backend::CurrentTapperStatus::Played)
        Navigator().TournamentIntro(frame::NavigateFrom::Undefined, 0.0f);
}

void ZVKHomeViewModel::UpdateGameState() {
    m_gameStateListener.RequestUpdate();
}

void ZVKHomeViewModel::GetMyProfileDTO() {
    // A successful answer is written to the property, which notifies its subscribers. A failure is
    // only logged, so the property keeps its previous value.
    m_playerManager->GetMyProfile(frame::FetchInto::Property(GetLifetime(), m_myProfileDTO),
                                  frame::FetchInto::LogFailure(OWNER, "the profile"));
}

void ZVKHomeViewModel::GetLoserPrizeNotification() {
    m_playerManager->GetLoserPrizeNotification(frame::FetchInto::Property(GetLifetime(), m_loserPrizeNotificationDTO),
                                               frame::FetchInto::LogFailure(OWNER, "the consolation prize"));
}

// ---- The player

void ZVKHomeViewModel::DownloadMainPhoto(std::function<void(const std::shared_ptr<engine::Sprite>&)> a_onPhoto) {
    // Callers must have checked that a player is logged in, as the optional is dereferenced
    // without a test; both do so through hasPicture.
    const std::string& uploadId = m_loggedPlayer->UploadIdMain();
    // A cached copy is accepted and a downloaded one is stored. On failure a_onPhoto is not
    // called. The callback is not bound to this model's lifetime, so what a caller captures must
    // stay valid by itself or be checked when the photo arrives.
    m_mediaManager->GetResourceFromCacheOrDownload(
        uploadId, uploadId,
        [onPhoto = std::move(a_onPhoto)](const backend::Resource& a_photo) { onPhoto(a_photo.ToSprite()); },
        frame::FetchInto::LogFailure(OWNER, "the photo"), backend::SaveIntoCache::Yes, backend::ForceDownload::No);
}

void ZVKHomeViewModel::InitializeAvatarPhoto(AvatarUIComponent& a_avatar) {
    const bool hasPicture = m_loggedPlayer && m_loggedPlayer->HasPicture();
    // Runs before the photo is requested, so the sprite cannot reach an avatar that is not yet set
    // up.
    a_avatar.Init(false, hasPicture, true);
    if (!hasPicture) return;
    DownloadMainPhoto(
        [avatar = engine::Ref<AvatarUIComponent>(a_avatar)](const std::shared_ptr<engine::Sprite>& a_sprite) {
            // The avatar may have been destroyed while the photo was loading; the reference then
            // gives null and the photo is dropped.
            if (AvatarUIComponent* live = avatar.Get()) live->SetPhoto(a_sprite);
        });
}

std::string ZVKHomeViewModel::InitializePublicProfile(tournament::PublicProfileUIComponent& a_popUp) {
    const bool hasPicture = m_loggedPlayer && m_loggedPlayer->HasPicture();
    // The navigator outlives the screen: a log-out that ends after the home went still leads to Welcome.
    frame::INavigator& navigator = Navigator();
    // The edit action holds its own copy of the data and the navigator, so it does not need this
    // model when pressed.
    const backend::ProfileData edited = m_playerData;
    a_popUp.Init(
        hasPicture, [&navigator, edited] { navigator.ProfileEdit(edited); },
        engine::BindToLifetime(GetLifetime(), [this, &navigator] {
            // Starting the log-out needs this model, hence the lifetime binding around it. The
            // callbacks inside do not use the model, so they can still finish after it is gone.
            m_authenticationManager.Logout(
                [&navigator] {
                    // Reported only once the log-out has succeeded. A failure is logged and the
                    // player stays where they are.
                    frame::MyAnalytics::Settings()[frame::SettingsAction::CloseSesion].Send();
                    navigator.Welcome();
                },
                [](const std::string& a_error) { LogError("the log-out failed", a_error); });
        }));
    if (hasPicture)
        DownloadMainPhoto([card = engine::Ref<tournament::PublicProfileUIComponent>(a_popUp)](
                              const std::shared_ptr<engine::Sprite>& a_sprite) {
            if (tournament::PublicProfileUIComponent* live = card.Get()) live->SetPhoto(a_sprite);
        });
    return m_loggedPlayer ? m_loggedPlayer->UserName() : std::string();
}

bool ZVKHomeViewModel::PlayerHasAcceptedTerms() const {
    // Asks the session instead of m_loggedPlayer, because that copy would not show terms accepted
    // since construction. With nobody logged in the answer is false.
    const std::optional<backend::AuthenticatedPlayer> logged = m_authenticationManager.WhoIsLogged();
    const bool accepted = logged && logged->IsUpToDateTermsOfService();
    engine::Log::Message(std::string("Up to date in terms: ") + (accepted ? "True" : "False"));
    return accepted;
}

void ZVKHomeViewModel::OnTermsOfUseAccepted() {
    // Nothing is reported back to the caller: success does nothing here and failure is only
    // logged.
    m_authenticationManager.SetIsUpToDateTermsOfServiceToTrue(
        [] {}, [](const backend::ZVKException& a_error) { LogError("the terms were not accepted", a_error.Print()); });
}

bool ZVKHomeViewModel::GameIntroductionHasBeenWatched() const {
    // Only the presence of the key counts, not its value; a stored "false" would also mean
    // watched.
    return m_gameIntroductionLocalStorage.Contains(GAME_INTRODUCTION_KEY);
}

void ZVKHomeViewModel::GameIntroductionAsWatched() {
    m_gameIntroductionLocalStorage.Save(GAME_INTRODUCTION_KEY, "true");
}

// ---- The screen parts' models

std::shared_ptr<TournamentItemModel> ZVKHomeViewModel::TournamentModel(bool a_showAnimation,
                                                                       std::function<void()> a_interactuableHome,
                                                                       std::function<void(int)> a_onStateChangeColor) {
    // The player and store managers are lent, not handed over, so the returned model must not use
    // them once this one is destroyed. The update and reset callbacks are bound to this model's
    // lifetime. The two callbacks from the caller are passed on unbound, so the caller must guard
    // what they capture.
    return std::make_shared<TournamentItemModel>(m_gameStateListener, *m_playerManager, *m_storeManager,
                                                 engine::BindToLifetime(GetLifetime(), [this] { UpdateGameState(); }),
                                                 engine::BindToLifetime(GetLifetime(), [this] { OnResetView(); }),
                                                 std::move(a_interactuableHome), std::move(a_onStateChangeColor),
                                                 a_showAnimation, m_arManager->GetCamera());
}

std::shared_ptr<InfoDudidViewPartModel> ZVKHomeViewModel::InfoDudidLogic() {
    return std::make_shared<InfoDudidViewPartModel>(m_authenticationManager, Navigator());
}

// ---- Where the home leads

void ZVKHomeViewModel::GoToGame() {
    SendHome(frame::HomeAction::ButtonTournament);
    // Opens the lobby without looking at the game state, unlike SendToTournament, so the caller
    // decides when this action is available.
    Navigator().TournamentIntro(frame::NavigateFrom::Undefined, 0.0f);
}

void ZVKHomeViewModel::OnClickOnArcade() {
    SendHome(frame::HomeAction::ButtonArcade);
    Navigator().ArcadeMap();
}

void ZVKHomeViewModel::OnClickShop() {
    SendHome(frame::HomeAction::ButtonStore);
    Navigator().Store(frame::NavigateFrom::Undefined, nullptr);
}

void ZVKHomeViewModel::OnClickOnRanking() {
    SendHome(frame::HomeAction::ButtonRanking);
    Navigator().Ranking(frame::NavigateFrom::Home);
}

void ZVKHomeViewModel::OnClickSettings() {
    Navigator().ProfileSettings();
}

void ZVKHomeViewModel::OnClickMerchandising() {
    Navigator().Merchandising();
}

void ZVKHomeViewModel::OnClickMoney() {
    Navigator().Wallet(frame::NavigateFrom::Home);
}

void ZVKHomeViewModel::OnResetView() {
    // Opens the home again with Undefined instead of passing on m_from, so a Notification or
    // Tournament origin is not carried over by the reset.
    Navigator().Home(frame::NavigateFrom::Undefined);
}

} // namespace home
