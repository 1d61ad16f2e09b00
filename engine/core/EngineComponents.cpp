#include "engine/core/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleComponents.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Transform>("Transform");
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterParticleComponents();
}

} // namespace engine
