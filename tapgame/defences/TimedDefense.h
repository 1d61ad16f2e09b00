#pragma once

#include "tapgame/defences/Defense.h"

namespace tapgame {

// A defence that is active for a fixed duration once per period of game time: inactive until the
// period has passed, then active until the duration has passed, and so on. The count starts at
// (period − first activation), so the first activation comes after the first-activation time.
//
//   class DefenseZombie final : public TimedDefense {
//   public:
//       DefenseZombie() : TimedDefense(8.0f, 32.0f, 8.0f);   // active 8–16 s, 48–56 s, 88 s–
//   protected:
//       void OnActivate() override { … }  void OnDeactivate() override { … }
//   };
//
// An inactive defence does not count while paused; an active one counts on but ends only on the first
// unpaused frame. The overshoot of a frame is dropped at each switch. Main thread only; identity type.
class TimedDefense : public Defense {
public:
    // The timed step, then AfterTimedStep; nothing before Initialize.
    void Update() final;

    [[nodiscard]] float TimeBetweenActivations() const noexcept { return m_timeBetweenActivations; }
    [[nodiscard]] float Duration() const noexcept { return m_duration; }
    [[nodiscard]] float AccumulatedTime() const noexcept { return m_accumulatedTime; }
    [[nodiscard]] bool Active() const noexcept { return m_active; }

protected:
    // Seconds of game time.
    TimedDefense(float a_firstActivation, float a_timeBetweenActivations, float a_duration);

    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    // A defence's own per-frame work, after the timed step of the same frame.
    virtual void AfterTimedStep() {}

    // For KillAndRestart: the count starts again from 0, or the active period is cut short.
    void SetAccumulatedTime(float a_seconds) noexcept { m_accumulatedTime = a_seconds; }
    void SetActive(bool a_active) noexcept { m_active = a_active; }

private:
    float m_timeBetweenActivations{};
    float m_duration{};
    float m_accumulatedTime{};
    bool m_active{};
};

} // namespace tapgame
