/*
 * Registers Transform directly and leaves the other types to the registration function of each
 * engine folder; a new folder's types become known through this call only once it is added here.
 */
#include "engine/core/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Transform>("Transform");
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterParticleComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
}

} // namespace engine
