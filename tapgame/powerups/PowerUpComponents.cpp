#include "tapgame/powerups/PowerUpComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tapgame/powerups/Boomerang.h"
#include "tapgame/powerups/EndParticles.h"
#include "tapgame/powerups/MinePart.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "tapgame/powerups/SamuraiParts.h"

namespace tapgame {

void RegisterPowerUpComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Boomerang>("Boomerang");
    ComponentRegistry::Register<EndParticles>("EndParticles");
    ComponentRegistry::Register<MinePart>("MinePart");
    ComponentRegistry::Register<SakuraPetal>("SakuraPetal");
    ComponentRegistry::Register<SamuraiSlashParticle>("SamuraiSlashParticle");
}

} // namespace tapgame
