#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "frame/notices/PopUpUIComponent.h"
#include "frame/reactive/IDisposable.h"
#include "store/lives/ILivesChecker.h"

namespace backend {
class ApplicationDTO;
class BuyLivesDTO;
class HomeViewDTO;
} // namespace backend

namespace engine::tween {
class TweenEngine;
}

namespace frame {
class GameStateListener;
class INavigator;
} // namespace frame

namespace services {
class IAuthenticationManager;
class IPlayerManager;
} // namespace services

namespace store {

// Watches the player's free lives for the whole app: a timer on the server's time of the next free life
// queues the notice "Home_Tournament_PushNewLife" one second before it and asks for the lives again; queued
// notices are shown one at a time, as timed pop-ups, whenever the current screen allows pop-ups.
//
//   LivesChecker checker(session, std::move(playerManager), gameState, navigator, staticLogins, tweens);
//   checker.Update();                       // every frame, from the application controller
//
// The lives are asked for at every sign-in, at every home state published and when the timer fires; each
// answer replaces the timer. A free life is announced once, however
// often the server still names it; until it has come the checker only looks again one second after it. At
// most MAX_WAITING notices wait. It changes no count itself. The session, the game state, the navigator and
// the tween engine must outlive it. Main thread only; identity type.
class LivesChecker final : public ILivesChecker {
public:
    static constexpr std::string_view NEW_LIFE_KEY{"Home_Tournament_PushNewLife"};
    // How long a notice stays, fades aside, in seconds.
    static constexpr float NOTICE_SECONDS{3.0f};
    static constexpr std::size_t MAX_WAITING{3};

    using LoggedEvent = engine::EventSink<const backend::ApplicationDTO&>;

    LivesChecker(services::IAuthenticationManager& a_session, std::unique_ptr<services::IPlayerManager> a_playerManager,
                 frame::GameStateListener& a_gameState, frame::INavigator& a_navigator, LoggedEvent a_otherSignIns,
                 engine::tween::TweenEngine& a_tweens);
    ~LivesChecker() override;

    // Asks for the lives and arms the timer for the next free life.
    void ProcessLivesInfo();
    // Shows the next waiting notice when the screen allows it.
    void Update() override;

    [[nodiscard]] std::size_t WaitingNotices() const noexcept { return m_pendingPopoups.size(); }

private:
    void OnSignedIn(const backend::ApplicationDTO& a_application);
    void OnHomeState(const std::optional<backend::HomeViewDTO>& a_home);
    void OnLives(const backend::BuyLivesDTO& a_lives);
    // The timer for the life at a_timerLives (ms since 1970 UTC), announced when a_announce is set.
    void Arm(float a_wait, double a_timerLives, bool a_announce);
    void OnTimer(double a_timerLives, bool a_announce);
    void OnNoticeEnded(frame::PopUpUIComponent& a_notice);

    std::deque<std::string> m_pendingPopoups;
    frame::INavigator& m_navigator;
    services::IAuthenticationManager& m_session;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    engine::tween::TweenEngine& m_tweens;
    engine::tween::Sequence m_warningSequence{};
    // The free life already announced: the server may still name it until it has come.
    std::optional<double> m_announcedTimerLives;
    bool m_showingPopup{};
    engine::Ref<frame::PopUpUIComponent> m_shownPopup{};
    std::vector<engine::Connection> m_signIns;
    std::shared_ptr<frame::IDisposable> m_homeSubscription;
    engine::Lifetime m_lifetime;
};

} // namespace store
