/*
 * Setters that drop non-finite values and count a change whenever time is set or the enabled flag
 * really flips.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>
#include <utility>

namespace engine {

// Reads the wrap mode through m_clip because a_clip is already moved from; m_clip is declared
// earlier, so it is set.
AnimationState::AnimationState(std::shared_ptr<const AnimationClip> a_clip, std::string a_name)
    : m_clip(std::move(a_clip)), m_name(std::move(a_name)), m_wrapMode(m_clip->wrapMode) {}

void AnimationState::SetSpeed(float a_speed) {
    if (std::isfinite(a_speed)) m_speed = a_speed;
}

void AnimationState::SetTime(float a_seconds) {
    if (!std::isfinite(a_seconds)) return;
    m_time = a_seconds;
    Touch();
}

void AnimationState::SetNormalizedTime(float a_normalizedTime) {
    SetTime(a_normalizedTime * m_clip->length);
}

void AnimationState::SetEnabled(bool a_enabled) {
    if (m_enabled == a_enabled) return;
    m_enabled = a_enabled;
    Touch();
}

} // namespace engine
