#include "tapgame/powerups/PowerUpComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tapgame/powerups/EndParticles.h"
#include "tapgame/powerups/MinePart.h"

namespace tapgame {

void RegisterPowerUpComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<EndParticles>("EndParticles");
    ComponentRegistry::Register<MinePart>("MinePart");
}

} // namespace tapgame
