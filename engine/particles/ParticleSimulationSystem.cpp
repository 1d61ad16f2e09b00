/*
 * Finds or creates the runtime's stepping system and, on each run, reads both clock deltas once
 * and passes each rostered particle system the one its main module selects.
 */
#include "engine/particles/ParticleSimulationSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleSimulationSystem& ParticleSimulationSystem::Of(Runtime& a_runtime) {
    if (ParticleSimulationSystem* existing = a_runtime.GetSystem<ParticleSimulationSystem>()) return *existing;
    // The clock is kept by reference, so it must outlive this system.
    return a_runtime.AddSystem<ParticleSimulationSystem>({FrameStage::Routines}, a_runtime.GetClock());
}

void ParticleSimulationSystem::Run(FrameStage /*a_stage*/) {
    const auto scaled = static_cast<float>(m_clock.DeltaTime());
    const auto real = static_cast<float>(m_clock.UnscaledDeltaTime());
    m_systems.ForEach(
        [&](ParticleSystem& a_system) { a_system.Advance(a_system.Main().m_useUnscaledTime ? real : scaled); });
}

} // namespace engine
