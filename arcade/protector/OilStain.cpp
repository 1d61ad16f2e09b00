/*
 * Keeps the list of drops still left in a stain and measures progress against the count it began
 * with. Both wiping and killing go through RemoveParticle, so the removal actions run the same way
 * for either.
 */
#include "arcade/protector/OilStain.h"

#include <algorithm>
#include <utility>

#include "arcade/protector/OilParticle.h"
#include "engine/core/SceneObject.h"

namespace arcade {

OilStain::OilStain(std::vector<engine::Ref<OilParticle>> a_particles)
    : m_particles(std::move(a_particles)), m_originalNumberOfParticles(static_cast<int>(m_particles.size())) {}

void OilStain::Attach(engine::Camera& a_camera) {
    // weak_from_this is empty until a shared_ptr owns the stain, so calling this earlier would
    // leave the drops without one.
    for (const engine::Ref<OilParticle>& particle : m_particles)
        if (particle) particle->Initialize(weak_from_this(), a_camera, PARTICLE_SPEED);
}

void OilStain::AddOnRemoveParticle(std::function<void()> a_action) {
    m_onRemoveParticle.push_back(std::move(a_action));
}

bool OilStain::ReadyToDisappear() const noexcept {
    if (m_originalNumberOfParticles == 0) return true;
    const int gone = m_originalNumberOfParticles - static_cast<int>(m_particles.size());
    // Whole-number arithmetic avoids rounding: of 20 drops, 17 gone gives 1700 >= 1700 and passes,
    // 16 gives 1600 and doesn't.
    return gone * 100 >= PERCENT_INACTIVE_PARTICLES_TO_KILL_STAIN * m_originalNumberOfParticles;
}

void OilStain::RemoveParticle(OilParticle& a_particle) {
    const auto held = std::find_if(m_particles.begin(), m_particles.end(),
                                   [&](const engine::Ref<OilParticle>& a_held) { return a_held == &a_particle; });
    if (held == m_particles.end()) return;
    // Erased before the actions run, so they see the lowered count and a repeated call for this
    // drop does nothing.
    m_particles.erase(held);
    a_particle.Object().SetActive(false);
    // The actions may end the game's screen; a copy keeps them alive through the walk.
    const std::vector<std::function<void()>> actions = m_onRemoveParticle;
    for (const std::function<void()>& action : actions)
        action();
}

void OilStain::Kill() {
    while (!m_particles.empty()) {
        // A copy, because RemoveParticle erases the element it came from. Empty references are
        // dropped without running the actions.
        const engine::Ref<OilParticle> last = m_particles.back();
        if (last)
            RemoveParticle(*last);
        else
            m_particles.pop_back();
    }
}

} // namespace arcade
