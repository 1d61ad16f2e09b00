#include "arcade/ArcadeScreens.h"

#include "arcade/effects/AnimationCanvas.h"
#include "arcade/effects/MaterialTransition.h"
#include "arcade/effects/PaintMask.h"
#include "arcade/effects/TextureOffset.h"
#include "arcade/map/ZVKArcadeMapView.h"
#include "arcade/map/ZVKInfoMiniGameEndView.h"
#include "arcade/protector/ProtectCollections.h"
#include "arcade/protector/ZVKProtectorGameView.h"
#include "arcade/recycle/RecycleCollections.h"
#include "arcade/recycle/ZVKRecycleGameView.h"
#include "arcade/shooter/ShooterCollections.h"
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

    ComponentRegistry::Register<PaintMask>("PaintMask");
    ComponentRegistry::Register<AnimationCanvas>("AnimationCanvas");
    ComponentRegistry::Register<MaterialTransition>("MaterialTransition");
    ComponentRegistry::Register<TextureOffset>("TextureOffset");
    ComponentRegistry::Register<ShooterMusicCollection>("ShooterMusicCollection");
    ComponentRegistry::Register<ShooterSoundCollection>("ShooterSoundCollection");
    ComponentRegistry::Register<ProtectMusicCollection>("ProtectMusicCollection");
    ComponentRegistry::Register<ProtectSoundCollection>("ProtectSoundCollection");
    ComponentRegistry::Register<RecycleMusicCollection>("RecycleMusicCollection");
    ComponentRegistry::Register<RecycleSoundCollection>("RecycleSoundCollection");
}

} // namespace arcade
