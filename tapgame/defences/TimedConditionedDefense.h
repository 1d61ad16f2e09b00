#pragma once

#include "tapgame/defences/Defense.h"

namespace tapgame {

// A defence that activates after an interval of game time and stays active until its own end condition
// is met (the last bite shaken off, the shield broken): then it calls OnEnd and the interval starts
// again from 0. The first count starts at (interval − first activation).
//
//   class DefenseBite final : public TimedConditionedDefense {
//   public:
//       DefenseBite() : TimedConditionedDefense(9.0f, 30.0f) {}
//   protected:
//       void OnActivate() override { … }   // later, when the pet lets go: OnEnd()
//   };
//
// An active defence does not count at all, and nothing counts while paused. Main thread only; identity
// type.
class TimedConditionedDefense : public Defense {
public:
    // The conditioned step, then AfterConditionedStep; nothing before Initialize.
    void Update() final;
    // Ends the active period: the interval starts again from 0.
    void OnEnd() noexcept;

    [[nodiscard]] float TimeToActivate() const noexcept { return m_timeToActivate; }
    [[nodiscard]] float AccumulatedTime() const noexcept { return m_accumulatedTime; }
    [[nodiscard]] bool Active() const noexcept { return m_active; }

protected:
    // Seconds of game time.
    TimedConditionedDefense(float a_firstActivation, float a_timeToActivate);

    virtual void OnActivate() = 0;
    // A defence's own per-frame work, after the conditioned step of the same frame, whether it counted
    // or not.
    virtual void AfterConditionedStep() {}

private:
    void ConditionedStep();

    float m_timeToActivate{};
    float m_accumulatedTime{};
    bool m_active{};
};

} // namespace tapgame
