#include "arcade/shooter/ShooterAssets.h"

#include <array>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetFolder.h"
#include "frame/ui/PlainSpriteFolder.h"

namespace arcade {
namespace {

struct ClipEntry {
    std::string_view m_name;
    float m_seconds;
};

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

constexpr std::array<frame::PlainSprite, 5> SPRITE_ENTRIES{{{"Cockpit", {0.35f, 0.4f, 0.5f, 1.0f}},
                                                            {"ChargeBar", {0.2f, 0.9f, 1.0f, 1.0f}},
                                                            {"Shield", {0.3f, 0.6f, 1.0f, 1.0f}},
                                                            {"Life", {1.0f, 0.3f, 0.3f, 1.0f}},
                                                            {"Marker", {1.0f, 0.8f, 0.2f, 1.0f}}}};
constexpr int SPRITE_SIDE{32};

struct ControllerEntry {
    std::string_view m_name;
    std::string_view m_json;
};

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

std::shared_ptr<engine::AudioClip> MakeClip(const ClipEntry& a_clip) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::string(a_clip.m_name), a_clip.m_seconds});
}

std::shared_ptr<engine::AnimatorController> MakeController(const ControllerEntry& a_controller) {
    return engine::AnimatorController::Parse(a_controller.m_json);
}

} // namespace

void ShooterAssets::Install() {
    static const engine::AssetSource s_clips =
        engine::ServeAssetFolder<engine::AudioClip>(CLIPS, CLIP_ENTRIES, &MakeClip);
    static const engine::AssetSource s_sprites = frame::ServePlainSprites(SPRITES, SPRITE_ENTRIES, SPRITE_SIDE);
    static const engine::AssetSource s_controllers =
        engine::ServeAssetFolder<engine::AnimatorController>(CONTROLLERS, CONTROLLER_ENTRIES, &MakeController);
}

} // namespace arcade
