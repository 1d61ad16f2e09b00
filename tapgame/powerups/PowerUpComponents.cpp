/*
 * Adds seven component classes to the engine's registry, each under a string equal to its class
 * name, so it has to run before a template that carries one of them is read.
 */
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
#include "tapgame/powerups/ZVKItemSelectPowerUpViewPart.h"
#include "tapgame/powerups/ZVKSelectPowerUpsViewpart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tapgame {

void RegisterPowerUpComponents() {
    using engine::ComponentRegistry;
    // The key is a plain string, separate from the C++ type: renaming a class leaves its key as it
    // was, and changing a key cuts off the templates that use it.
    ComponentRegistry::Register<Boomerang>("Boomerang");
    ComponentRegistry::Register<EndParticles>("EndParticles");
    ComponentRegistry::Register<MinePart>("MinePart");
    ComponentRegistry::Register<SakuraPetal>("SakuraPetal");
    ComponentRegistry::Register<SamuraiSlashParticle>("SamuraiSlashParticle");
    ComponentRegistry::Register<ZVKItemSelectPowerUpViewPart>("ZVKItemSelectPowerUpViewPart");
    ComponentRegistry::Register<ZVKSelectPowerUpsViewpart>("ZVKSelectPowerUpsViewpart");
}

} // namespace tapgame
