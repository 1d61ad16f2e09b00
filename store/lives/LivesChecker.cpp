/*
 * Runs a loop of request and timer around the next free life: sign-ins and home states ask for the
 * lives, the answer arms one sequence, and the sequence asks again when it fires. A queue of
 * localisation keys joins this loop to Update, which turns one key at a time into a pop-up. The
 * server time already announced is remembered, which keeps a life from being announced twice and
 * lets the loop end once that life is past.
 */
#include "store/lives/LivesChecker.h"

#include <algorithm>
#include <utility>

#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/store/BuyLivesDTO.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/tween/TweenEngine.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/navigation/INavigator.h"
#include "frame/notices/PopUp.h"
#include "frame/reactive/Listener.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"

namespace store {

LivesChecker::LivesChecker(services::IAuthenticationManager& a_session,
                           std::unique_ptr<services::IPlayerManager> a_playerManager,
                           frame::GameStateListener& a_gameState, frame::INavigator& a_navigator,
                           LoggedEvent a_otherSignIns, engine::tween::TweenEngine& a_tweens)
    : m_navigator(a_navigator), m_session(a_session), m_playerManager(std::move(a_playerManager)), m_tweens(a_tweens) {
    using SignedIn = engine::Delegate<const backend::ApplicationDTO&>;
    // One delegate serves both sources of sign-ins, so either leads to the same request.
    const SignedIn onSignedIn = SignedIn::Bind<&LivesChecker::OnSignedIn>(*this);
    m_signIns.push_back(m_session.OnPlayerLoggedSuccess().Connect(onSignedIn));
    m_signIns.push_back(a_otherSignIns.Connect(onSignedIn));
    m_homeSubscription = a_gameState.HomeViewDTO().Subscribe(
        frame::Listener<std::optional<backend::HomeViewDTO>>::Bind<&LivesChecker::OnHomeState>(*this));
    // Nothing is asked yet: at start the stored player is not signed in until the silent re-login, whose
    // success asks, and a request before it is refused as not authorised, which sends the player to the
    // welcome screen.
}

LivesChecker::~LivesChecker() {
    // The sequence's callback and the home listener both use this object, so both are stopped
    // before its members go.
    m_warningSequence.Kill();
    if (m_homeSubscription) m_homeSubscription->Dispose();
}

void LivesChecker::OnSignedIn(const backend::ApplicationDTO& /*a_application*/) {
    ProcessLivesInfo();
}

void LivesChecker::OnHomeState(const std::optional<backend::HomeViewDTO>& /*a_home*/) {
    ProcessLivesInfo();
}

// Refreshing --------------------------------------------------------------------------------------------------

void LivesChecker::ProcessLivesInfo() {
    // Only the success handler touches the checker, so only it is bound to m_lifetime. A failure
    // is logged and leaves an armed timer as it was.
    m_playerManager->GetBuyLivesInfo(
        engine::BindToLifetime(m_lifetime, [this](const backend::BuyLivesDTO& a_lives) { OnLives(a_lives); }),
        [](const std::string& a_error) { engine::Log::Error(a_error); });
}

void LivesChecker::OnLives(const backend::BuyLivesDTO& a_lives) {
    // The old timer goes before anything is decided, so an answer without a next life leaves none
    // armed.
    m_warningSequence.Kill();
    const double timerLives = a_lives.TimerLives();
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(timerLives > 0)) return;
    const auto now = static_cast<double>(engine::DeviceClock::UtcNowUnixMilliseconds());
    // Milliseconds become seconds: a life 60000 ms ahead gives 60, and the notice is armed for 59
    // s. The answer asked for then finds about 1 s left and the life announced, so a silent look
    // is armed 2 s later.
    const auto secondsLeft = static_cast<float>((timerLives - now) / 1000.0);
    if (m_announcedTimerLives == timerLives) {
        // Already announced: look again once it should have come, and not at all once that is past.
        if (secondsLeft + 1.0f > 0.0f) Arm(secondsLeft + 1.0f, timerLives, false);
        return;
    }
    // A life that is due, or nearly, is announced at once.
    Arm(std::max(secondsLeft - 1.0f, 0.0f), timerLives, true);
}

void LivesChecker::Arm(float a_wait, double a_timerLives, bool a_announce) {
    // Unscaled time keeps the wait in real seconds whatever the game's time scale, as the server's
    // time does not follow it.
    m_warningSequence = m_tweens.NewSequence()
                            .AppendInterval(a_wait)
                            .AppendCallback([this, a_timerLives, a_announce] { OnTimer(a_timerLives, a_announce); })
                            .SetUpdate(engine::tween::UpdateType::Unscaled)
                            .SetLiveness(m_lifetime.Token());
}

void LivesChecker::OnTimer(double a_timerLives, bool a_announce) {
    if (a_announce) {
        // Recorded before the lives are asked for again, because the next answer may name the same
        // life. It is recorded with a full queue too; that life then gets no notice.
        m_announcedTimerLives = a_timerLives;
        if (m_pendingPopoups.size() < MAX_WAITING) m_pendingPopoups.emplace_back(NEW_LIFE_KEY);
    }
    ProcessLivesInfo();
}

// Showing ---------------------------------------------------------------------------------------------------

void LivesChecker::Update() {
    // A notice taken down with its screen never ends its fade.
    if (m_showingPopup && !m_shownPopup) m_showingPopup = false;
    if (m_pendingPopoups.empty() || m_showingPopup || !m_navigator.ActiveSceneCanShowLostConnection()) return;
    // The key leaves the queue before the pop-up is made. Should no pop-up come back, m_shownPopup
    // is null and the next Update clears the flag, so the queue is not blocked.
    m_showingPopup = true;
    const std::string title = frame::ZVKLocalizationService::GetTextByKey(m_pendingPopoups.front());
    m_pendingPopoups.pop_front();
    frame::PopUpUIComponent* notice = frame::PopUp::CreatePopup(
        frame::PopUpUIComponent::TypeOfPopup::regular, title, "", NOTICE_SECONDS, {},
        engine::BindToLifetime(m_lifetime, [this](frame::PopUpUIComponent& a_notice) { OnNoticeEnded(a_notice); }),
        nullptr);
    m_shownPopup = notice;
}

// Clearing the flag is what lets the next Update show another waiting key.
void LivesChecker::OnNoticeEnded(frame::PopUpUIComponent& a_notice) {
    engine::Destroy(a_notice.Object());
    m_showingPopup = false;
    m_shownPopup = nullptr;
}

} // namespace store
