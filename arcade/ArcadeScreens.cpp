/*
 * Binds the arcade's C++ types to the text names by which templates and animators refer to them,
 * after installing the asset sets of the map and the three games. Components go to the component
 * registry and animator state behaviours to a separate shared one, so a type has to be entered in
 * the registry that matches its kind. Nothing is created here: the function only makes types
 * known, and it has to run before a template that names one of them is loaded.
 */
#include "arcade/ArcadeScreens.h"

#include "arcade/effects/AnimationCanvas.h"
#include "arcade/effects/MaterialTransition.h"
#include "arcade/effects/PaintMask.h"
#include "arcade/effects/TextureOffset.h"
#include "arcade/map/ArcadeMapAssets.h"
#include "arcade/map/InfoArcadeMapAchievementViewPart.h"
#include "arcade/map/InfoArcadeMapBlockedLevelPanelUIComponent.h"
#include "arcade/map/InfoMedalAchievedViewPart.h"
#include "arcade/map/ZVKArcadeMapView.h"
#include "arcade/map/ZVKInfoMiniGameEndView.h"
#include "arcade/map/ZVKInfoMiniGameViewPart.h"
#include "arcade/map/ZVKInfoPreviousGameUIComponent.h"
#include "arcade/protector/Can.h"
#include "arcade/protector/Holders.h"
#include "arcade/protector/OilParticle.h"
#include "arcade/protector/OilTank.h"
#include "arcade/protector/PlasticBag.h"
#include "arcade/protector/ProtectorAssets.h"
#include "arcade/protector/ProtectCollections.h"
#include "arcade/protector/ProtectorTarget.h"
#include "arcade/protector/ProtectorView.h"
#include "arcade/recycle/RecycleClips.h"
#include "arcade/recycle/RecycleCollections.h"
#include "arcade/recycle/RecycleView.h"
#include "arcade/recycle/Trash.h"
#include "arcade/recycle/TrashCan.h"
#include "arcade/shooter/BigLaser.h"
#include "arcade/shooter/LaserShoot.h"
#include "arcade/shooter/MeteorMarker.h"
#include "arcade/shooter/MinorSpaceEnemy.h"
#include "arcade/shooter/ShooterAssets.h"
#include "arcade/shooter/ShooterCollections.h"
#include "arcade/shooter/SpaceEnemyAnimatorStates.h"
#include "arcade/shooter/ShooterView.h"
#include "engine/animation/AnimatorBehaviourRegistry.h"
#include "engine/core/ComponentRegistry.h"

namespace arcade {

// Each string is the name that data uses and is independent of the C++ identifier. Renaming a
// class can leave its string as it is, but changing a string cuts off the templates that still use
// the old one.
void RegisterArcadeScreens() {
    using engine::ComponentRegistry;
    // The assets come first, one installer for the map and one for each game, before any component
    // that may refer to them is made known.
    ArcadeMapAssets::Install();
    ProtectorAssets::Install();
    RecycleClips::Install();
    ShooterAssets::Install();
    // The whole screens: the map, the end of a mini-game and one view for each of the three games.
    ComponentRegistry::Register<ZVKArcadeMapView>("ZVKArcadeMapView");
    ComponentRegistry::Register<ZVKInfoMiniGameEndView>("ZVKInfoMiniGameEndView");
    ComponentRegistry::Register<ShooterView>("ShooterView");
    ComponentRegistry::Register<RecycleView>("RecycleView");
    ComponentRegistry::Register<ProtectorView>("ProtectorView");

    // Panels and parts that templates place inside screens. They need names of their own because a
    // template lists every component by its type.
    ComponentRegistry::Register<ZVKInfoMiniGameViewPart>("ZVKInfoMiniGameViewPart");
    ComponentRegistry::Register<ZVKInfoPreviousGameUIComponent>("ZVKInfoPreviousGameUIComponent");
    ComponentRegistry::Register<InfoArcadeMapAchievementViewPart>("InfoArcadeMapAchievementViewPart");
    ComponentRegistry::Register<InfoArcadeMapBlockedLevelPanelUIComponent>("InfoArcadeMapBlockedLevelPanelUIComponent");
    ComponentRegistry::Register<InfoMedalAchievedViewPart>("InfoMedalAchievedViewPart");

    // Effects that are not tied to one game's rules, followed by the shooter's collections and
    // actors. MaterialTransition, for instance, reads its two materials and its duration from the
    // template's fields.
    ComponentRegistry::Register<PaintMask>("PaintMask");
    ComponentRegistry::Register<AnimationCanvas>("AnimationCanvas");
    ComponentRegistry::Register<MaterialTransition>("MaterialTransition");
    ComponentRegistry::Register<TextureOffset>("TextureOffset");
    ComponentRegistry::Register<ShooterMusicCollection>("ShooterMusicCollection");
    ComponentRegistry::Register<ShooterSoundCollection>("ShooterSoundCollection");
    ComponentRegistry::Register<LaserShoot>("LaserShoot");
    ComponentRegistry::Register<BigLaser>("BigLaser");
    ComponentRegistry::Register<MeteorMarker>("MeteorMarker");
    ComponentRegistry::Register<MinorSpaceEnemy>("MinorSpaceEnemy");
    ComponentRegistry::Register<GiantSpaceEnemy>("GiantSpaceEnemy");
    // State behaviours belong to states of an animator and not to scene objects, which is why they
    // bypass the component registry.
    engine::AnimatorBehaviourRegistry::Shared().Register<SpaceEnemyHit>("SpaceEnemyHit");
    engine::AnimatorBehaviourRegistry::Shared().Register<SpaceEnemyIdle>("SpaceEnemyIdle");
    // Each game has collection types of its own, so the name in a template decides whose clips are
    // meant, even where two collections share the same layout of fields.
    ComponentRegistry::Register<ProtectMusicCollection>("ProtectMusicCollection");
    ComponentRegistry::Register<ProtectSoundCollection>("ProtectSoundCollection");
    ComponentRegistry::Register<RecycleMusicCollection>("RecycleMusicCollection");
    ComponentRegistry::Register<RecycleSoundCollection>("RecycleSoundCollection");

    ComponentRegistry::Register<Can>("Can");
    ComponentRegistry::Register<Holders>("Holders");
    ComponentRegistry::Register<OilParticle>("OilParticle");
    ComponentRegistry::Register<OilTank>("OilTank");
    ComponentRegistry::Register<PlasticBag>("PlasticBag");
    ComponentRegistry::Register<ProtectorTarget>("ProtectorTarget");
    ComponentRegistry::Register<Trash>("Trash");
    ComponentRegistry::Register<TrashCan>("TrashCan");
    // Another animator behaviour, so it goes to the shared behaviour registry although it stands
    // at the end of the components.
    engine::AnimatorBehaviourRegistry::Shared().Register<TortugaUnhideBehaviour>("TortugaUnhideBehaviour");
}

} // namespace arcade
