#pragma once
// Advances the particle systems of a runtime once per frame at the Routines stage, each by the frame's
// scaled time (real time when its main module says so) times its simulation speed.
//
//   engine::ParticleSimulationSystem::Of(runtime);   // made on first use; components join by themselves
//
// Owned by the runtime. Main thread only.

#include "engine/core/ComponentRoster.h"
#include "engine/core/FrameStage.h"

namespace engine {

class Clock;
class ParticleSystem;
class Runtime;

class ParticleSimulationSystem final : public ISystem {
public:
    explicit ParticleSimulationSystem(const Clock& a_clock) : m_clock(a_clock) {}

    // The runtime's particle stepping, added at the Routines stage when it has none yet.
    [[nodiscard]] static ParticleSimulationSystem& Of(Runtime& a_runtime);

    [[nodiscard]] ComponentRoster<ParticleSystem>& Systems() { return m_systems; }

    void Run(FrameStage a_stage) override;

private:
    const Clock& m_clock;
    ComponentRoster<ParticleSystem> m_systems;
};

} // namespace engine
