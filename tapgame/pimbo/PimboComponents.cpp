#include "tapgame/pimbo/PimboComponents.h"

#include "engine/animation/AnimatorBehaviourRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "tapgame/defences/DefenseComponents.h"
#include "tapgame/games/ParticleFlipper.h"
#include "tapgame/pimbo/OutfitPart.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboAnimatorHooks.h"
#include "tapgame/powerups/PowerUpComponents.h"

namespace tapgame {

void RegisterPimboComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Pimbo>("Pimbo");
    ComponentRegistry::Register<PimboAnimatorListener>("PimboAnimatorListener");
    ComponentRegistry::Register<OutfitTop>("OutfitTop");
    ComponentRegistry::Register<OutfitBottom>("OutfitBottom");
    ComponentRegistry::Register<OutfitPet>("OutfitPet");
    // The accessories carry their defences' parts: the shield's hat, the biting pet.
    RegisterDefenseComponents();
    // The power-ups' effects carry theirs: the sword's cut, the mines.
    RegisterPowerUpComponents();
    // The character's tap effects carry it.
    ComponentRegistry::Register<ParticleFlipper>("ParticleFlipper");
    engine::AnimatorBehaviourRegistry& hooks = engine::AnimatorBehaviourRegistry::Shared();
    hooks.Register<PimboAnimatorIdle>("PimboAnimatorIdle");
    hooks.Register<PimboAnimatorTap>("PimboAnimatorTap");
}

} // namespace tapgame
