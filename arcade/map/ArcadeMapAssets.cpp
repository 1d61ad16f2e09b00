/*
 * Holds the arcade screens' clips, animator controllers and plain pictures as compile-time tables
 * and serves each table under its own folder. Install hands the tables to the serving functions,
 * and an asset's path is the folder followed by the entry's name. The names are therefore a
 * contract with the templates and code that resolve those paths. The three sources are
 * independent, so their order in Install does not matter.
 */
#include "arcade/map/ArcadeMapAssets.h"

#include <array>

#include "arcade/effects/ServedAssets.h"
#include "engine/math/Color.h"
#include "frame/ui/PlainSpriteFolder.h"

namespace arcade {
namespace {

// Each entry is a name and a length in seconds: "Medal" answers "Audio/Arcade/Medal" with 1
// second. LevelUnlockMap lasts 1.5 seconds, the same as the Unlocking state below, so sound and
// animation end together when started together; change both lengths together.
constexpr std::array<ClipEntry, 5> CLIP_ENTRIES{
    {{"MapMusic", 60.0f}, {"LevelUnlockMap", 1.5f}, {"LevelUnlock", 1.0f}, {"ChestAchieved", 2.0f}, {"Medal", 1.0f}}};

// A level waits locked, plays its opening on "Unlock" and stands open on "Unlocked" (at once, as on a later
// visit); the medal panel shows the medal its "MedalIndex" picks; the achievement panels only play in.
constexpr std::array<ControllerEntry, 3> CONTROLLER_ENTRIES{{
    {"LevelController", R"({
  "name": "LevelController",
  "parameters": [{"name": "Unlock", "type": 3}, {"name": "Unlocked", "type": 3}],
  "layers": [{"name": "Base", "states": [
    {"name": "Locked", "length": 1.0, "loop": true,
     "transitions": [{"destination": "Unlocking", "conditions": [{"mode": 0, "parameter": "Unlock"}], "duration": 0},
                     {"destination": "Open", "conditions": [{"mode": 0, "parameter": "Unlocked"}], "duration": 0}]},
    {"name": "Unlocking", "length": 1.5,
     "transitions": [{"destination": "Open", "hasExitTime": true, "exitTime": 1.0, "duration": 0}]},
    {"name": "Open", "length": 1.0, "loop": true}
  ]}]
})"},
    {"MedalController", R"({
  "name": "MedalController",
  "parameters": [{"name": "MedalIndex", "type": 1}],
  "layers": [{"name": "Base", "states": [
    {"name": "Start", "length": 0.1,
     "transitions": [{"destination": "Bronze", "conditions": [{"mode": 4, "parameter": "MedalIndex", "threshold": 1}], "duration": 0},
                     {"destination": "Silver", "conditions": [{"mode": 4, "parameter": "MedalIndex", "threshold": 2}], "duration": 0},
                     {"destination": "Gold", "conditions": [{"mode": 4, "parameter": "MedalIndex", "threshold": 3}], "duration": 0}]},
    {"name": "Bronze", "length": 1.0}, {"name": "Silver", "length": 1.0}, {"name": "Gold", "length": 1.0}
  ]}]
})"},
    {"AchievementController", R"({
  "name": "AchievementController",
  "layers": [{"name": "Base", "states": [{"name": "In", "length": 1.0}]}]
})"},
}};

// Each picture is a name and an opaque colour, found by path, so the order here carries no index.
constexpr std::array<frame::PlainSprite, 6> SPRITE_ENTRIES{{{"Chest", {0.8f, 0.6f, 0.2f, 1.0f}},
                                                            {"Classic", {0.9f, 0.3f, 0.4f, 1.0f}},
                                                            {"Protector", {0.2f, 0.7f, 0.5f, 1.0f}},
                                                            {"Recycle", {0.4f, 0.6f, 0.2f, 1.0f}},
                                                            {"Booster", {0.9f, 0.7f, 0.1f, 1.0f}},
                                                            {"Shooter", {0.3f, 0.3f, 0.8f, 1.0f}}}};
constexpr int SPRITE_SIDE{32};

} // namespace

// Function-local statics are initialised on the first call alone and live until the process ends.
// The tables have static storage too, which meets the rule that folder and entries outlive their
// source.
void ArcadeMapAssets::Install() {
    static const engine::AssetSource s_clips = ServeClips(CLIPS, CLIP_ENTRIES);
    static const engine::AssetSource s_controllers = ServeControllers(CONTROLLERS, CONTROLLER_ENTRIES);
    static const engine::AssetSource s_sprites = frame::ServePlainSprites(SPRITES, SPRITE_ENTRIES, SPRITE_SIDE);
}

} // namespace arcade
