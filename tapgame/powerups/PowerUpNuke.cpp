/*
 * Runs a launch as one tween sequence: Activate fixes the target and sounds the alarm, then the
 * sequence places the controller, drops the bomb, shows the explosion and ends in Strike, which
 * resets the field. The sequence handle is the launch's only state, so killing it cancels the
 * steps still to come, while copies already spawned live out their own time. A template that is
 * absent leaves out its effect and does not hold up the strike.
 */
#include "tapgame/powerups/PowerUpNuke.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/powerups/IPowerUpManager.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tapgame/powerups/PowerUpPlacement.h"
#include "tapgame/powerups/PowerUpSound.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c2_s3_i1";
// Used for the button sound alone; the other assets come from the effects bundle.
constexpr std::string_view SOUND_BUNDLE = "ab_c2_s3_i1";
// The controller stays below and ahead of the camera, tilted towards the player.
constexpr engine::Vector3 CONTROLLER_PLACE{0.0f, -3.0f, 5.0f};
constexpr engine::Vector3 CONTROLLER_ANGLES{-15.0f, 0.0f, 0.0f};
// The bomb falls from this high above the target to just below it.
constexpr engine::Vector3 BOMB_HEIGHT{0.0f, 20.0f, 0.0f};
// Subtracted from the target, so the positive y means below it.
constexpr engine::Vector3 BOMB_LANDING{0.0f, 0.5f, 0.0f};

} // namespace

PowerUpNuke::PowerUpNuke() = default;

PowerUpNuke::~PowerUpNuke() = default;

services::AssetBundleQuery& PowerUpNuke::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string effects(EFFECTS_BUNDLE);
    const engine::Lifetime& lifetime = GetLifetime();
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Nuke_Controller_Parent",
                                                 m_nukeController);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Nuke_Bomb", m_nukeBomb);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Nuke_Explosion", m_nukeExplosion);
    // Clips are stored under their NukeClip value, the same index Play reads with. A new clip
    // needs a larger array as well as a new enumerator.
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects, "Nuke_alarm_seamessLoop",
                                                  m_nukeAudioClips[static_cast<std::size_t>(NukeClip::Alarm)]);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, std::string(SOUND_BUNDLE), "Nuke_button",
                                                  m_nukeAudioClips[static_cast<std::size_t>(NukeClip::Button)]);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects, "Nuke_dropBomb",
                                                  m_nukeAudioClips[static_cast<std::size_t>(NukeClip::BombDrop)]);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects, "Nuke_explosion",
                                                  m_nukeAudioClips[static_cast<std::size_t>(NukeClip::Explosion)]);
    return a_query;
}

void PowerUpNuke::Activate() {
    GetCooldown().SetValue(0.0f);
    if (m_mainGameModel == nullptr) return;
    // A launch still under way is cancelled first, so a second use cannot lead to two strikes.
    m_nukeLaunching.Kill();
    // The target is worked out once and captured by value, so bomb and explosion share one point
    // even if the camera turns in the meantime.
    const engine::Vector3 target =
        PowerUpPlacement::LevelAhead(m_mainGameModel->ARManager().GetCamera(), TARGET_DISTANCE).Position();
    Play(NukeClip::Alarm);
    // An interval counts from the step before it, while NUKE_CONTROLLER_DEATH_TIME counts from the
    // start; hence the subtraction. It keeps the explosion at the moment the controller's life
    // ends, even if BOMB_DROP_TIME is changed.
    m_nukeLaunching = engine::tween::TweenEngine::Shared()
                          .NewSequence()
                          .AppendCallback([this] { PlaceController(); })
                          .AppendInterval(BOMB_DROP_TIME)
                          .AppendCallback([this, target] { DropBomb(target); })
                          .AppendInterval(NUKE_CONTROLLER_DEATH_TIME - BOMB_DROP_TIME)
                          .AppendCallback([this, target] { Explode(target); })
                          .AppendInterval(NUKE_EXPLOSION_DELAY)
                          .AppendCallback([this] { Strike(); })
                          .SetLiveness(GetLifetime().Token());
}

void PowerUpNuke::KillAndRestart() {
    m_nukeLaunching.Kill();
}

void PowerUpNuke::PlaceController() {
    engine::Camera* camera = m_mainGameModel->ARManager().GetCamera();
    // As a child of the camera the controller follows the view, and the place and angles below are
    // local to it. Without a camera the copy is a root, and the same numbers count from the world
    // origin.
    engine::SceneObject* controller = PowerUpPlacement::Spawn(
        m_nukeController.get(), camera != nullptr ? &camera->GetTransform() : nullptr, NUKE_CONTROLLER_DEATH_TIME);
    if (controller == nullptr) return;
    controller->GetTransform().SetLocalPosition(CONTROLLER_PLACE);
    controller->GetTransform().SetLocalEulerAngles(CONTROLLER_ANGLES);
}

void PowerUpNuke::DropBomb(engine::Vector3 a_target) {
    Play(NukeClip::Button);
    Play(NukeClip::BombDrop);
    // The bomb falls 20.5 units in 1 s, from 20 above the target to 0.5 below it. Explode comes
    // two thirds of a second after the drop, when a linear fall has covered about 13.7 units.
    engine::SceneObject* bomb = PowerUpPlacement::SpawnAt(m_nukeBomb.get(), m_mainGameModel->ViewTransform(),
                                                          a_target + BOMB_HEIGHT, NUKE_BOMB_DURATION);
    if (bomb == nullptr) return;
    // The default ease, which the app sets to linear.
    (void)engine::tween::Move(engine::tween::TweenEngine::Shared(), bomb->GetTransform(), a_target - BOMB_LANDING,
                              NUKE_BOMB_DURATION);
}

void PowerUpNuke::Explode(engine::Vector3 a_target) {
    Play(NukeClip::Explosion);
    (void)PowerUpPlacement::SpawnAt(m_nukeExplosion.get(), m_mainGameModel->ViewTransform(), a_target,
                                    NUKE_EXPLOSION_DEATH_TIME);
}

void PowerUpNuke::Strike() {
    MainGameModel& game = *m_mainGameModel;
    // The old characters go before the new one is generated; the other way round the fresh
    // character would be destroyed with them.
    game.DestroyCharacters();
    (void)game.GeneratePimbo()();
    game.RestartDefenses();
    // This power-up leaves itself out, since its own KillAndRestart would kill the sequence whose
    // callback is running now. The default weapon sits in no slot and is not restarted here.
    if (IPowerUpManager* powerUps = game.PowerUpManager())
        for (const std::shared_ptr<IPowerUp>& powerUp : powerUps->PowerUps())
            if (powerUp && powerUp.get() != this) powerUp->KillAndRestart();
}

void PowerUpNuke::Play(NukeClip a_clip) {
    (void)PowerUpSound::Play(*m_mainGameModel, m_nukeAudioClips[static_cast<std::size_t>(a_clip)], PowerUpSound::VARIED,
                             PowerUpSound::VARIED);
}

} // namespace tapgame
