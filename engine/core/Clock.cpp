/*
 * Runs two timelines from one real delta: BeginFrame moves unscaled and scaled time, then fixed
 * steps catch up with scaled time. BeginFrame must therefore come before the frame's steps.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Frame deltas such as 1/60 do not add up exactly; this keeps 50 steps of 0.02 equal to one second.
constexpr double TIME_EPSILON = 1e-9;

void RequirePositive(double a_value, const char* a_what) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(a_value > 0.0)) throw std::invalid_argument(std::string(a_what) + " must be positive");
}

} // namespace

void Clock::BeginFrame(double a_realDelta) {
    if (a_realDelta < 0.0) throw std::invalid_argument("a frame cannot last a negative time");
    ++m_frameCount;
    m_unscaledDeltaTime = a_realDelta;
    m_unscaledTime += a_realDelta;
    // The cap comes before the scale: a 0.5 s frame at scale 2 gives 1/3 times 2, about 0.67 s.
    m_deltaTime = std::min(a_realDelta, m_maximumDelta) * m_timeScale;
    m_time += m_deltaTime;
}

bool Clock::BeginFixedStep() {
    // Time left over waits for later frames: from 0, a 0.05 s frame allows steps to 0.02 and 0.04
    // and carries 0.01.
    if (m_fixedTime + m_fixedDelta > m_time + TIME_EPSILON) return false;
    m_fixedTime += m_fixedDelta;
    m_inFixedStep = true;
    return true;
}

void Clock::EndFixedStep() {
    m_inFixedStep = false;
}

void Clock::SetTimeScale(double a_scale) {
    if (a_scale < 0.0) throw std::invalid_argument("the time scale cannot be negative");
    m_timeScale = a_scale;
}

void Clock::SetFixedDeltaTime(double a_delta) {
    RequirePositive(a_delta, "the fixed delta time");
    m_fixedDelta = a_delta;
}

void Clock::SetMaximumDeltaTime(double a_delta) {
    RequirePositive(a_delta, "the maximum delta time");
    m_maximumDelta = a_delta;
}

} // namespace engine
