/*
 * Binds each particle component type to the name it is looked up by in the ComponentRegistry, one
 * Register call per type.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/particles/ParticleModuleFields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace engine {

void RegisterParticleComponents() {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
}

} // namespace engine
