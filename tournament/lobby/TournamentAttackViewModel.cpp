/*
 * Gathers what Play needs, asks the server for leave and opens the game. The shared tournament
 * state arrives through InitializeTapper and the outfit through DressPimbo; both end in
 * RefreshPlayReady, which opens the gate that PlayActualGame checks. The may-play answer comes
 * back to OnCanPlay or OnCanPlayFailed, and these two settle the waiting flag and the kept
 * request. Refusals of the opponent request and of may-play share TakeRefusalRoad, which turns
 * them into callbacks for the screen.
 */
#include "tournament/lobby/TournamentAttackViewModel.h"

#include <exception>
#include <utility>

#include "backend/pipeline/BackendContext.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/device/MobileUtilities.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/Listener.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tournament/lobby/PlayRefusal.h"

namespace tournament {

// The listener, the navigator and the authentication manager come in by reference, so they have to
// outlive the model; the unique pointers pass into its ownership.
TournamentAttackViewModel::TournamentAttackViewModel(
    frame::GameStateListener& a_listener, frame::INavigator& a_navigator,
    std::unique_ptr<services::IStoreManager> a_storeManager,
    std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
    services::IAuthenticationManager& a_authentication, std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
    std::unique_ptr<services::IPlayerManager> a_playerManager,
    std::unique_ptr<tapgame::IDressingManager> a_dressingManager, backend::PimboInfoAttackDefenseDTO a_info)
    : ZVKViewModelBase(a_navigator), m_gameStateListener(a_listener), m_storeManager(std::move(a_storeManager)),
      m_assetBundleManager(std::move(a_assetBundleManager)), m_authenticationManager(a_authentication),
      m_tapperGateway(std::move(a_tapperGateway)), m_playerManager(std::move(a_playerManager)),
      m_dressingManager(std::move(a_dressingManager)), m_introDTO(std::move(a_info)) {
    // The listener is bound to this object by reference, so the subscription goes into Disposables
    // to end with the model.
    Disposables().Add(m_gameStateListener.HomeViewDTO().Subscribe(
        frame::Listener<std::optional<backend::HomeViewDTO>>::Bind<&TournamentAttackViewModel::InitializeTapper>(
            *this)));
}

// ---- Requests

void TournamentAttackViewModel::GetEnemyAccessories() {
    // Both callbacks capture a bare this, hence the binding to the model's lifetime. Success just
    // stores the opponent; Play stays closed until DressPimbo has delivered an outfit.
    m_tapperGateway->GetPimboOponent(
        engine::Device::UniqueIdentifier(),
        engine::BindToLifetime(
            GetLifetime(), [this](const backend::PimboOponentDTO& a_opponent) { m_oponentDTO.SetValue(a_opponent); }),
        engine::BindToLifetime(GetLifetime(), [this](const backend::ZVKException& a_error) {
            (void)TakeRefusalRoad(PlayRefusal::FromException(a_error).Road());
            engine::Log::Message("error");
        }));
}

// The callbacks start as empty lambdas, so they can be called before a screen sets them; true
// means the kind was known, not that somebody listened.
bool TournamentAttackViewModel::TakeRefusalRoad(PlayRefusal::Kind a_kind) {
    switch (a_kind) {
    case PlayRefusal::Kind::DeathTime:
        OnTapperIsInSecondDeathTime();
        return true;
    case PlayRefusal::Kind::InactiveTapper:
        OnPlayerCanNotPlayToTapperByInactiveTapper();
        return true;
    case PlayRefusal::Kind::DeviceAlreadyPlayed:
        OnPlayerCanNotPlayToTapperByDeviceAlreadyPlayed();
        return true;
    // OnCanPlayFailed filters time-outs before calling, so this case is met from the opponent
    // request.
    case PlayRefusal::Kind::TimeOut:
    case PlayRefusal::Kind::Other:
        return false;
    }
    // The switch has no default, which lets the compiler warn about a new Kind; this line covers
    // values outside the enumerators.
    return false;
}

void TournamentAttackViewModel::UpdateGameState() {
    // Nothing is returned: a new state reaches the model through the subscription made in the
    // constructor.
    m_gameStateListener.RequestUpdate();
}

void TournamentAttackViewModel::InitializeTapper(const std::optional<backend::HomeViewDTO>& a_state) {
    if (!a_state) return;
    // The check on m_tapper guards the dereference after it. While GameState is still Undefined,
    // even an equal state is let through.
    if (GameState != home::ZVKGameState::Undefined && m_tapper.Value() && a_state->SameAs(*m_tapper.Value())) return;
    home::ZVKGameState state{};
    try {
        // Status may throw, so it is read before any member changes; on failure GameState and
        // m_tapper still belong together.
        state = a_state->Status();
    } catch (const std::exception& a_error) {
        engine::Log::Warning(std::string("TournamentAttackViewModel: a tournament state could not be read; the "
                                         "last one is kept: ") +
                             a_error.what());
        return;
    }
    GameState = state;
    m_tapper.SetValue(a_state);
    // Has to follow SetValue, because readiness is worked out from m_tapper.
    RefreshPlayReady();
    if (state == home::ZVKGameState::WaitingResults) Navigator().ResultGame(a_state->CurrentTapper().TapperId());
}

void TournamentAttackViewModel::DressPimbo(const ShownPimbo::Slots& a_slots, ShownPimbo::OnDressed a_dressUp) {
    m_dressingManager->LoadOutfit(a_slots.m_pet, a_slots.m_top, a_slots.m_bottom,
                                  engine::BindToLifetime(GetLifetime(), [this, dressUp = std::move(a_dressUp)](
                                                                            const tapgame::PimboOutfit& a_outfit) {
                                      // The outfit is stored and readiness refreshed before
                                      // dressUp runs, so that callback already sees the new state.
                                      // It may be empty.
                                      m_outfit = a_outfit;
                                      RefreshPlayReady();
                                      if (dressUp) dressUp(a_outfit);
                                  }));
}

void TournamentAttackViewModel::PreparePowerUps(const Slots& a_slots) {
    // Rebuilt in slot order without gaps: {A, empty, B, empty} gives {A, B}. This comes before
    // SetValue so that subscribers find the list matching the slots.
    powerUpsToUse.clear();
    for (const std::optional<backend::TournamentPowerUp>& slot : a_slots)
        if (slot) powerUpsToUse.push_back(*slot);
    m_powerUpsSelected.SetValue(a_slots);
}

void TournamentAttackViewModel::RefreshPlayReady() {
    // The order matters: the outfit and the tapper are tested before the tapper is dereferenced.
    const bool ready = m_outfit.has_value() && m_tapper.Value() && m_tapper.Value()->IsThereCurrentGame();
    if (ready != m_playReady.Value()) m_playReady.SetValue(ready);
}

// ---- Play

void TournamentAttackViewModel::PlayActualGame() {
    if (m_waitingForPlayedConfirmation || !m_playReady.Value()) return;
    if (!frame::MobileUtilities::HasNativeCameraPermission()) {
        OnNoCameraPermision();
        return;
    }
    // Set before the call goes out, so that an answer delivered at once would clear it rather than
    // be overwritten.
    m_waitingForPlayedConfirmation = true;
    // A kept request is reused whole. If Play with A failed unclearly and the player then picks B,
    // the next Play still sends A under the old id; B has to wait for a fresh request.
    if (!m_mayPlayCall)
        m_mayPlayCall =
            MayPlayCall{backend::BackendContext::NewClientRequestId(), EvaluatePowerUps(), m_powerUpsSelected.Value()};
    m_tapperGateway->CanPlayToTapper(
        m_mayPlayCall->m_items, m_mayPlayCall->m_clientRequestId,
        engine::BindToLifetime(GetLifetime(), [this](const bool& a_mayPlay) { OnCanPlay(a_mayPlay); }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_errors) { OnCanPlayFailed(a_errors); }));
}

std::vector<backend::TournamentPowerUp> TournamentAttackViewModel::EvaluatePowerUps() const {
    std::vector<backend::TournamentPowerUp> evaluated;
    evaluated.reserve(powerUpsToUse.size());
    // Each item is rebuilt from its three ids with a fixed last argument of 1, so nothing else
    // from the chosen item is passed on.
    for (const backend::TournamentPowerUp& chosen : powerUpsToUse)
        evaluated.emplace_back(chosen.CategoryId(), chosen.SubcategoryId(), chosen.ItemId(), 1);
    return evaluated;
}

void TournamentAttackViewModel::OnCanPlay(bool a_mayPlay) {
    m_waitingForPlayedConfirmation = false;
    // Takes the request out and empties the member in one step, so a yes and a no alike make the
    // next Play start with a new id.
    const std::optional<MayPlayCall> answered = std::exchange(m_mayPlayCall, std::nullopt);
    if (!a_mayPlay) {
        OnTapperIsInSecondDeathTime();
        return;
    }
    frame::MyAnalytics::Torneo()[frame::TorneoAction::BotonJugarenTorneo].Send();
    // Uses the slots the server was asked about, as the selection may have changed during the
    // wait.
    OpenGameWith(answered ? answered->m_slots : m_powerUpsSelected.Value());
}

void TournamentAttackViewModel::OnCanPlayFailed(const std::string& a_errors) {
    const PlayRefusal refusal = PlayRefusal::FromErrorsText(a_errors);
    // The gateway sends a timed-out request again; its answer ends the wait.
    if (refusal.Road() == PlayRefusal::Kind::TimeOut) return;
    // A time-out has returned above with the flag still true, so Play stays blocked until the
    // later answer.
    m_waitingForPlayedConfirmation = false;
    // A refusal the game knows let nobody in; the next Play is a new request, with the power-ups chosen then.
    if (TakeRefusalRoad(refusal.Road())) {
        m_mayPlayCall.reset();
        return;
    }
    // The kept request is left in place on this road, for the next Play to repeat.
    engine::Log::Message("TournamentAttackViewModel: the may-play request failed: " + a_errors);
    OnPlayRequestFailed(refusal.Error().Print());
}

void TournamentAttackViewModel::GoToGame() {
    // Asks no may-play question and takes the current selection, not that of a kept request.
    OpenGameWith(m_powerUpsSelected.Value());
}

void TournamentAttackViewModel::OpenGameWith(const Slots& a_slots) {
    // Guards the dereference below; without an outfit the call does nothing. A missing opponent is
    // no obstacle and gives an empty name.
    if (!m_outfit) return;
    const std::optional<backend::PimboOponentDTO>& opponent = m_oponentDTO.Value();
    Navigator().MinigameMain(*m_outfit, tapgame::PowerUpGroup(a_slots),
                             opponent ? opponent->UserName() : std::string());
}

void TournamentAttackViewModel::OnTryExitView() {
    // Just navigates; a request in flight is not cancelled here.
    Navigator().Home(frame::NavigateFrom::Undefined);
}

} // namespace tournament
