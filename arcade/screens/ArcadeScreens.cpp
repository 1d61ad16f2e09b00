/*
 * Registers the five arcade views under strings equal to their class names. Templates find a view
 * by that string, so renaming one means changing the templates too.
 */
#include "arcade/screens/ArcadeScreens.h"

#include "engine/core/ComponentRegistry.h"

namespace arcade {

void RegisterArcadeScreens() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ZVKArcadeMapView>("ZVKArcadeMapView");
    ComponentRegistry::Register<ZVKInfoMiniGameEndView>("ZVKInfoMiniGameEndView");
    ComponentRegistry::Register<ZVKShooterGameView>("ZVKShooterGameView");
    ComponentRegistry::Register<ZVKRecycleGameView>("ZVKRecycleGameView");
    ComponentRegistry::Register<ZVKProtectorGameView>("ZVKProtectorGameView");
}

} // namespace arcade
