#pragma once
// The particle system component: a ParticleSimulation on a scene object, advanced every frame by the
// ParticleSimulationSystem, whose playback calls reach the particle systems below it as well.
//
//   auto& charge = effect.GetComponent<engine::ParticleSystem>();
//   charge->Play();                                                      // with its children
//   charge->Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
//   if (!cut.IsAlive()) cut.Object().SetActive(false);                  // children count too
//
// With ParticleChildren::Include (the default) Play, Stop, Pause, Clear and IsAlive act on this system
// and every particle system of the active objects below it, depth first. Activation plays it when the
// main module's PlayOnAwake is set (so a pooled effect plays again when it is taken from the pool);
// deactivation stops it and clears its particles. A copy (Instantiate) has the same modules, stopped.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {

class ParticleSimulationSystem;

enum class ParticleChildren { Exclude, Include };

class ParticleSystem final : public CopyableComponent<ParticleSystem>, public ParticleSimulation {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(Random& a_random) : ParticleSimulation(a_random) {}
    ParticleSystem(const ParticleSystem& a_other);

    // Template fields: the modules (see ParticleModuleFields.h for their form).
    static constexpr auto SerializedFields() { return ParticleSimulation::SerializedModules(); }

    // Playback, of this system alone or with the systems below it.
    void Play(ParticleChildren a_children = ParticleChildren::Include);
    void Stop(ParticleChildren a_children = ParticleChildren::Include,
              ParticleStopBehavior a_behavior = ParticleStopBehavior::StopEmitting);
    void Pause(ParticleChildren a_children = ParticleChildren::Include);
    void Clear(ParticleChildren a_children = ParticleChildren::Include);
    [[nodiscard]] bool IsAlive(ParticleChildren a_children = ParticleChildren::Include) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Calls a_fn on this system and, with Include, on the particle systems of the active objects below.
    // a_fn returns false to end the walk.
    template <typename Fn> bool ForEachSystem(ParticleChildren a_children, Fn&& a_fn) const;

    ParticleSimulationSystem* m_system{};
};

} // namespace engine
