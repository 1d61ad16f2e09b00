/*
 * Counts game time up to a threshold, then stands still until OnEnd restarts it.
 */
#include "tapgame/defences/TimedConditionedDefense.h"

namespace tapgame {

// A first activation of 9 with an interval of 30 starts the count at 21.
TimedConditionedDefense::TimedConditionedDefense(float a_firstActivation, float a_timeToActivate)
    : m_timeToActivate(a_timeToActivate), m_accumulatedTime(a_timeToActivate - a_firstActivation) {}

void TimedConditionedDefense::Update() {
    if (!Initialized()) return;
    ConditionedStep();
    AfterConditionedStep();
}

void TimedConditionedDefense::ConditionedStep() {
    if (GetPauseConditions().Paused() || m_active) return;
    m_accumulatedTime += GameFrameTime();
    if (m_accumulatedTime < m_timeToActivate) return;
    m_accumulatedTime = 0.0f;
    // Set before OnActivate, so that an OnEnd called from inside it is not overwritten.
    m_active = true;
    OnActivate();
}

void TimedConditionedDefense::OnEnd() noexcept {
    m_accumulatedTime = 0.0f;
    m_active = false;
}

} // namespace tapgame
