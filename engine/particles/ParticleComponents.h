#pragma once
// Registers the particle components with the ComponentRegistry, so that templates can name them:
// "ParticleSystem" (fields m_main, m_emission, m_externalForces, m_rotationOverLifetime, in the form of
// ParticleModuleFields.h) and "ParticleSystemRenderer" (m_flip).
//
//   engine::RegisterParticleComponents();     // done by RegisterEngineComponents()
//
// Calling it again is harmless. Main thread only.

namespace engine {

void RegisterParticleComponents();

} // namespace engine
