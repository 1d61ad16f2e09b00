/*
 * Drives two effects frame by frame. The particle part stores one intensity from 0 to 1 and turns
 * it into rates, sizes, speeds and transparency by linear interpolation between fixed ranges. The
 * line part steps an image through a list of sprites at a minimum interval. Unset references are
 * skipped, so an effect may be only partly wired.
 */
#include "tapgame/games/BoosterEffects.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tapgame {
namespace {

using engine::ParticleRange;

void SetScale(const engine::Ref<engine::ParticleSystem>& a_system, float a_scale) {
    if (a_system) a_system->Object().GetTransform().SetLocalScale({a_scale, a_scale, a_scale});
}

void SetRate(engine::ParticleSystem& a_system, float a_rate) {
    a_system.Emission().m_rateOverTime = ParticleRange::Constant(a_rate);
}

} // namespace

float BoosterParticles::Range::Lerp(float a_index) const {
    // Clamping keeps the result within the range's two ends: a range from 2 to 10 gives 4 at 0.25
    // and stays at 10 for 1.5.
    const float t = std::clamp(a_index, 0.0f, 1.0f);
    return m_min + (m_max - m_min) * t;
}

void BoosterParticles::SetIntensity(float a_intensity) {
    // Only stores the value; the particle systems change at the next OnFrame.
    m_intensity = std::clamp(a_intensity, 0.0f, 1.0f);
}

void BoosterParticles::OnFrame() {
    const float i = m_intensity;
    if (m_loadParticles) {
        SetRate(*m_loadParticles, LOAD_PARTICLES_POWER.Lerp(i));
        m_loadParticles->ExternalForces().m_multiplier = LOAD_PARTICLES_EXTERNAL_FORCE.Lerp(i);
    }
    // Stands outside the check above because SetScale tests the reference itself, while SetRate
    // needs a live system.
    SetScale(m_loadParticles, LOAD_PARTICLES_SCALE.Lerp(i));
    if (m_loadCircle) {
        m_loadCircle->Main().m_startColor = {1.0f, 1.0f, 1.0f, LOAD_CIRCLE_TRANSPARENCY.Lerp(i)};
        m_loadCircle->RotationOverLifetime().m_z = ParticleRange::Constant(LOAD_CIRCLE_ROTATION.Lerp(i));
    }
    SetScale(m_loadCircle, LOAD_CIRCLE_SCALE.Lerp(i));
    SetScale(m_trailsDriver, TRAILS_DRIVER_SCALE.Lerp(i));
    // Each trail gets the full interpolated rate; it is not divided among them.
    for (const engine::Ref<engine::ParticleSystem>& trail : m_trails)
        if (trail) SetRate(*trail, TRAILS_POWER.Lerp(i));
    if (m_electricityTrails) {
        SetRate(*m_electricityTrails, ELECTRICITY_TRAILS_POWER.Lerp(i));
        m_electricityTrails->Main().m_startSize = ParticleRange::Constant(ELECTRICITY_TRAILS_START_SIZE.Lerp(i));
        m_electricityTrails->Main().m_startLifetime =
            ParticleRange::Constant(ELECTRICITY_TRAILS_START_LIFE_TIME.Lerp(i));
    }
    if (m_electricitySubEmitter) {
        // The sub-emitter's size follows the trails it hangs from.
        m_electricitySubEmitter->Main().m_startSize = ParticleRange::Constant(ELECTRICITY_TRAILS_START_SIZE.Lerp(i));
        m_electricitySubEmitter->Main().m_startLifetime =
            ParticleRange::Constant(ELECTRICITY_SUB_EMITTER_START_LIFE_TIME.Lerp(i));
    }
    if (m_electricityNuke) {
        m_electricityNuke->Main().m_simulationSpeed = ELECTRICITY_NUKE_SPEED.Lerp(i);
        m_electricityNuke->Main().m_startSize = ParticleRange::Constant(ELECTRICITY_NUKE_START_SIZE.Lerp(i));
    }
}

engine::Color CineticLines::Color() const {
    return m_image ? m_image->GetColor() : engine::Color::Clear();
}

void CineticLines::SetColor(engine::Color a_color) {
    if (m_image) m_image->SetColor(a_color);
}

void CineticLines::OnFrame() {
    const float now = engine::Time::TimeSinceStart();
    // The empty check also protects the modulo below from dividing by zero.
    if (now <= m_lastChange + TIME_BETWEEN_CHANGES || m_cineticLines.empty()) return;
    // Wraps to the start after the last sprite: with three sprites, index 2 becomes (2 + 1) % 3 =
    // 0.
    m_actualImage = (m_actualImage + 1) % static_cast<int>(m_cineticLines.size());
    if (m_image) m_image->SetSprite(m_cineticLines[static_cast<std::size_t>(m_actualImage)].Shared());
    // Counts the next interval from this frame, so a long frame causes one change and no catching
    // up.
    m_lastChange = now;
}

} // namespace tapgame
