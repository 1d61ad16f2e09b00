/*
 * Holds the tables of the Shooter's clips, sprites and animator controller, and serves them to the
 * asset resolver. Each table pairs a short name with its content, and Install joins it to a path
 * prefix from the header, so SmallLaser1 is found as Audio/Shooter/SmallLaser1. Install has to run
 * before anything resolves these paths.
 */
#include "arcade/shooter/ShooterAssets.h"

#include <array>

#include "arcade/effects/ServedAssets.h"
#include "engine/core/AssetResolver.h"
#include "frame/ui/PlainSpriteFolder.h"

namespace arcade {
namespace {

// Name and length in seconds. The array size is written out: an entry too many fails to compile,
// but one too few leaves a blank entry at the end, so change the 16 together with the list.
constexpr std::array<ClipEntry, 16> CLIP_ENTRIES{{{"PreMusic", 40.0f},
                                                  {"MainTheme", 120.0f},
                                                  {"SmallLaser1", 0.3f},
                                                  {"SmallLaser2", 0.35f},
                                                  {"BigLaserCharging", 1.75f},
                                                  {"BigLaserShoot", 3.3f},
                                                  {"InminentCollision", 1.0f},
                                                  {"PlayerImpact", 1.5f},
                                                  {"PlayerDestruction", 2.5f},
                                                  {"RobotVocalization1", 0.8f},
                                                  {"RobotVocalization2", 1.1f},
                                                  {"MinorSpaceEnemyHeal", 0.6f},
                                                  {"EnemyImpact1", 0.25f},
                                                  {"EnemyImpact2", 0.3f},
                                                  {"EnemyDestruction1", 0.9f},
                                                  {"EnemyDestruction2", 1.0f}}};

// Name and colour, with components from 0 to 1. The names are part of the asset path, so renaming
// one breaks templates that refer to it.
constexpr std::array<frame::PlainSprite, 5> SPRITE_ENTRIES{{{"Cockpit", {0.35f, 0.4f, 0.5f, 1.0f}},
                                                            {"ChargeBar", {0.2f, 0.9f, 1.0f, 1.0f}},
                                                            {"Shield", {0.3f, 0.6f, 1.0f, 1.0f}},
                                                            {"Life", {1.0f, 0.3f, 0.3f, 1.0f}},
                                                            {"Marker", {1.0f, 0.8f, 0.2f, 1.0f}}}};
// One side length shared by all five sprites, which makes them square.
constexpr int SPRITE_SIDE{32};

// An enemy idles in a loop and plays a hit for 0.4 s on "Hit", then idles again, which lets it walk on.
constexpr std::array<ControllerEntry, 1> CONTROLLER_ENTRIES{{
    {"RobotController", R"({
  "name": "RobotController",
  "parameters": [{"name": "Hit", "type": 2}, {"name": "HitAnim", "type": 1}],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1.0, "loop": true, "behaviours": ["SpaceEnemyIdle"],
     "transitions": [{"destination": "Hit", "duration": 0, "conditions": [{"mode": 0, "parameter": "Hit"}]}]},
    {"name": "Hit", "length": 0.4, "behaviours": ["SpaceEnemyHit"],
     "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0}]}
  ]}]
})"},
}};

} // namespace

void ShooterAssets::Install() {
    // Function-local statics are initialized on the first call and live until the process ends,
    // which is what makes later calls do nothing. As plain locals the sources would be destroyed
    // when Install returns.
    static const engine::AssetSource s_clips = ServeClips(CLIPS, CLIP_ENTRIES);
    static const engine::AssetSource s_sprites = frame::ServePlainSprites(SPRITES, SPRITE_ENTRIES, SPRITE_SIDE);
    static const engine::AssetSource s_controllers = ServeControllers(CONTROLLERS, CONTROLLER_ENTRIES);
}

} // namespace arcade
