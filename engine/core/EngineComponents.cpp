#include "engine/core/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Transform>("Transform");
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterParticleComponents();
    // Scenes need a main camera and colliders to be tapped at all; each takes the serialised fields its
    // type declares, and its defaults otherwise.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
}

} // namespace engine
