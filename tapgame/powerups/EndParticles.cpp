/*
 * Runs an effect between two states: setFinish stops the looping and lets OnFrame watch for the
 * last particle, while Restart restores the looping noted by KeepLooping.
 */
#include "tapgame/powerups/EndParticles.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

namespace tapgame {

void EndParticles::OnFirstRun() {
    m_state = e_state::STANDBY;
    KeepLooping();
}

void EndParticles::setFinish() {
    // The looping has to be noted before the loop below clears it, or Restart would bring back
    // false for each system.
    KeepLooping();
    m_state = e_state::FINISH;
    for (const engine::Ref<engine::ParticleSystem>& system : ps_Particles)
        if (engine::ParticleSystem* live = system.Get()) live->Main().m_loop = false;
}

void EndParticles::Restart() {
    m_state = e_state::STANDBY;
    for (std::size_t index = 0; index < m_looping.size() && index < ps_Particles.size(); ++index)
        if (engine::ParticleSystem* live = ps_Particles[index].Get()) {
            live->Main().m_loop = m_looping[index];
            live->Play();
        }
}

void EndParticles::OnFrame() {
    if (m_state != e_state::FINISH) return;
    // A system that no longer exists counts as finished, so it cannot keep the object active.
    const bool alive = std::any_of(ps_Particles.begin(), ps_Particles.end(), [](const auto& a_system) {
        const engine::ParticleSystem* live = a_system.Get();
        return live != nullptr && live->IsAlive();
    });
    if (!alive) Object().SetActive(false);
}

void EndParticles::KeepLooping() {
    // Only the first call with systems present notes anything; later ones keep that record.
    if (!m_looping.empty() || ps_Particles.empty()) return;
    m_looping.reserve(ps_Particles.size());
    for (const engine::Ref<engine::ParticleSystem>& system : ps_Particles) {
        const engine::ParticleSystem* live = system.Get();
        // A missing system is noted as false to keep both lists in step by index.
        m_looping.push_back(live != nullptr && live->Main().m_loop);
    }
}

} // namespace tapgame
