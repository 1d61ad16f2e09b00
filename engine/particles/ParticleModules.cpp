/*
 * Rescales the start lifetime to a new upper end, keeping the ratio of its ends: [2, 4] set to 2
 * becomes [1, 2].
 */
#include "engine/particles/ParticleModules.h"

#include <cmath>

namespace engine {

void ParticleMainModule::SetStartLifetimeMultiplier(float a_seconds) {
    if (!std::isfinite(a_seconds) || a_seconds < 0.0f) return;
    if (m_startLifetime.m_max <= 0.0f) {
        m_startLifetime = ParticleRange::Constant(a_seconds);
        return;
    }
    const float scale = a_seconds / m_startLifetime.m_max;
    m_startLifetime = {m_startLifetime.m_min * scale, a_seconds};
}

} // namespace engine
