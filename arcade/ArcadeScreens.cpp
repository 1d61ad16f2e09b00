#include "arcade/ArcadeScreens.h"

#include "arcade/map/ZVKArcadeMapView.h"
#include "arcade/map/ZVKInfoMiniGameEndView.h"
#include "arcade/protector/ZVKProtectorGameView.h"
#include "arcade/recycle/ZVKRecycleGameView.h"
#include "arcade/shooter/ZVKShooterGameView.h"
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
