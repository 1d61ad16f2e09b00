/*
 * Puts a particle simulation on a scene object and spreads its playback calls over the object's
 * subtree. Play, Stop, Pause, Clear and IsAlive all run through ForEachSystem, whose callback
 * answers whether to go on. Enabling joins the runtime's roster, through which the system is
 * advanced; disabling leaves it and empties the simulation.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSimulationSystem.h"

namespace engine {

// m_system is not copied and stays null, so a copy joins the roster only through its own OnEnable.
ParticleSystem::ParticleSystem(const ParticleSystem& a_other)
    : CopyableComponent<ParticleSystem>(a_other), ParticleSimulation(a_other) {}

template <typename Fn> bool ParticleSystem::ForEachSystem(ParticleChildren a_children, Fn&& a_fn) const {
    // IsAlive is const but shares this walk with the calls that change state; its callback only
    // reads.
    auto* const self = const_cast<ParticleSystem*>(this);
    // Without an object there is no hierarchy to walk, so even Include covers this system alone.
    if (a_children == ParticleChildren::Exclude || !HasObject()) return a_fn(*self);
    if (!a_fn(*self)) return false;
    bool completed = true;
    for (std::size_t index = 0; index < Object().ChildCount() && completed; ++index) {
        completed = Object().GetChild(index).VisitDepthFirst(IncludeInactive::No, [&](const SceneObject& a_object) {
            ParticleSystem* const child = a_object.GetComponent<ParticleSystem>();
            return child == nullptr || a_fn(*child);
        });
    }
    return completed;
}

void ParticleSystem::Play(ParticleChildren a_children) {
    ForEachSystem(a_children, [](ParticleSystem& a_system) {
        // The qualified name picks the base's call; plain Play would start the walk again on the
        // same system and never end.
        a_system.ParticleSimulation::Play();
        return true;
    });
}

void ParticleSystem::Stop(ParticleChildren a_children, ParticleStopBehavior a_behavior) {
    ForEachSystem(a_children, [a_behavior](ParticleSystem& a_system) {
        a_system.ParticleSimulation::Stop(a_behavior);
        return true;
    });
}

void ParticleSystem::Pause(ParticleChildren a_children) {
    ForEachSystem(a_children, [](ParticleSystem& a_system) {
        a_system.ParticleSimulation::Pause();
        return true;
    });
}

void ParticleSystem::Clear(ParticleChildren a_children) {
    ForEachSystem(a_children, [](ParticleSystem& a_system) {
        a_system.ParticleSimulation::Clear();
        return true;
    });
}

bool ParticleSystem::IsAlive(ParticleChildren a_children) const {
    // The walk stops at the first living system.
    return !ForEachSystem(a_children, [](ParticleSystem& a_system) { return !a_system.ParticleSimulation::IsAlive(); });
}

void ParticleSystem::OnEnable() {
    m_system = &ParticleSimulationSystem::Of(Object().GetScene()->GetRuntime());
    m_system->Systems().Add(*this);
    // Plays this system alone; those below start from their own OnEnable.
    if (Main().m_playOnAwake) ParticleSimulation::Play();
}

void ParticleSystem::OnDisable() {
    if (m_system != nullptr) m_system->Systems().Remove(*this);
    m_system = nullptr;
    ParticleSimulation::Stop(ParticleStopBehavior::StopEmittingAndClear);
}

} // namespace engine
