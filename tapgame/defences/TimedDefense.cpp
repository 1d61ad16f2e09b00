#include "tapgame/defences/TimedDefense.h"

namespace tapgame {

TimedDefense::TimedDefense(float a_firstActivation, float a_timeBetweenActivations, float a_duration)
    : m_timeBetweenActivations(a_timeBetweenActivations), m_duration(a_duration),
      m_accumulatedTime(a_timeBetweenActivations - a_firstActivation) {}

void TimedDefense::Update() {
    if (!Initialized()) return;
    const bool paused = GetPauseConditions().Paused();
    const float step = GameFrameTime();
    // One switch at most per frame, and each period counts from 0: the frame that ends one period does
    // not count towards the next.
    if (m_active) {
        m_accumulatedTime += step;
        if (!paused && m_accumulatedTime >= m_duration) {
            m_accumulatedTime = 0.0f;
            m_active = false;
            OnDeactivate();
        }
    } else if (!paused) {
        m_accumulatedTime += step;
        if (m_accumulatedTime >= m_timeBetweenActivations) {
            m_accumulatedTime = 0.0f;
            m_active = true;
            OnActivate();
        }
    }
    AfterTimedStep();
}

} // namespace tapgame
