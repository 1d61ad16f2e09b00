#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace tapgame {

// The countdown of a timed game, on the engine's unscaled clock, so that neither the time scale nor the
// tap game's world speed stretches it. Extra time (negative to take time away) moves the end; a frozen
// period is announced to the HUD and added as extra time, so the countdown stands still through it.
//
//   GameTimer timer(90000, GameTimer::Begin::No);
//   timer.OnCountdownEnded().Add(engine::Delegate<>::Bind<&Model::OnEnded>(model));
//   timer.Start();  …  timer.UpdateTimeLeft();   // once per frame of play
//
// The timer does not tick by itself: its owner updates it every frame. There is no stop: every update
// made once no time is left raises the countdown-ended event again. Raising an event nobody listens to
// is safe. Main thread, with a current runtime; identity type.
class GameTimer {
public:
    // Whether the countdown starts when the timer is built.
    enum class Begin { No, Yes };

    GameTimer(std::int64_t a_durationInMiliseconds, Begin a_begin);
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    // Events ----------------------------------------------------------------------------------------------
    // Raised on every update made once no time is left, after the last countdown update.
    [[nodiscard]] engine::EventSink<> OnCountdownEnded() { return m_onCountdownEnded.Sink(); }
    // Raised on every update of a started timer with (seconds left, part of the base duration still to run).
    [[nodiscard]] engine::EventSink<float, float> OnUpdateCountdown() { return m_onUpdateCountdown.Sink(); }
    // Raised after extra time was added, with its seconds.
    [[nodiscard]] engine::EventSink<float> OnAddExtraTime() { return m_onAddExtraTime.Sink(); }
    // Raised when a frozen period is announced, before its seconds are added.
    [[nodiscard]] engine::EventSink<float> OnFreezedTime() { return m_onFreezedTime.Sink(); }

    // Counting --------------------------------------------------------------------------------------------
    // Starts from now; a second call restarts from now and keeps the extra time.
    void Start();
    // Recomputes the time left and raises the events; does nothing until started.
    void UpdateTimeLeft();
    // Adds the seconds to the end (negative values take time away), updates, then raises OnAddExtraTime.
    void AddExtraTime(float a_seconds);
    // Raises OnFreezedTime, then adds the seconds as extra time without an update.
    void AddFrozenTime(float a_seconds);

    // Queries ---------------------------------------------------------------------------------------------
    // The time left as last computed; 0 before the first update.
    [[nodiscard]] float GetTimeLeft() const noexcept { return m_timeLeft; }
    [[nodiscard]] bool Started() const noexcept { return m_started; }
    [[nodiscard]] std::int64_t DurationInMiliseconds() const noexcept { return m_durationInMiliseconds; }
    [[nodiscard]] float ExtraTimeSeconds() const noexcept { return m_extraTimeSeconds; }
    // The elapsed part of the base duration, extra time deducted, not clamped; 1 for a timer of no length.
    [[nodiscard]] float GetGameProgress() const;
    // Sets the time left from the base duration alone, extra time left out, and answers whether it is up.
    bool GetTime();
    // The base duration as "M min S sec", from its minutes and seconds components.
    [[nodiscard]] std::string PrintTime() const;

private:
    [[nodiscard]] float EndInSeconds() const noexcept { return m_startInSeconds + m_gameDurationInSeconds; }

    std::int64_t m_durationInMiliseconds{};
    float m_gameDurationInSeconds{};
    float m_startInSeconds{};
    engine::Event<> m_onCountdownEnded;
    engine::Event<float, float> m_onUpdateCountdown;
    engine::Event<float> m_onAddExtraTime;
    engine::Event<float> m_onFreezedTime;
    float m_extraTimeSeconds{};
    float m_timeLeft{};
    bool m_started{};
};

} // namespace tapgame
