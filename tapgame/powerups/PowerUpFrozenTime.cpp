/*
 * Runs the frozen-time power-up as one timed tween sequence started by Activate: throw, burst,
 * freeze, closing sound. The steps share the target point, fixed at the click, and the templates
 * and clips that PreloadNeededAssets asked for earlier. Freeze is where the game itself is
 * touched, through its music pause and its timer; the other steps are only sight and sound.
 */
#include "tapgame/powerups/PowerUpFrozenTime.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/powerups/PowerUpPlacement.h"
#include "tapgame/powerups/PowerUpSound.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c2_s6_i1";
// Only the freeze clips come from this bundle; the slowdown and explosion clips are requested from
// the effects bundle, like the templates.
constexpr std::string_view SOUND_BUNDLE = "ab_c2_s6_i1";
// The lengths of these three lists (2, 3 and 4) equal those of the clip arrays in the class, so
// adding a clip means changing both.
constexpr std::array<std::string_view, 2> SLOWDOWN_SOUNDS{"Freeze_Time_slow_down_V1", "Freeze_Time_slow_down_V2"};
constexpr std::array<std::string_view, 3> FREEZE_SOUNDS{"Freezing 1", "Freezing 2", "Freezing 3"};
constexpr std::array<std::string_view, 4> EXPLOSION_SOUNDS{"Freezing_Explosion_1", "Freezing_Explosion_2",
                                                           "Freezing_Explosion_3", "Freezing_Explosion_4"};

// The cube rises from below the target, shrinking as it flies.
constexpr float CUBE_RISE = 4.0f;
constexpr float CUBE_START_SCALE = 0.003f;
constexpr float CUBE_END_SCALE = 0.001f;
// Shorter than the 0.65 s flight, so the cube keeps its final size, a third of the first, for the
// last 0.1 s.
constexpr float CUBE_SHRINK_TIME = 0.55f;
constexpr double BURST_LIFE = 1.0;
constexpr engine::Vector3 SNOW_PLACE{0.0f, 0.0f, 3.0f};
// The frame plays its ending a second before it goes.
constexpr float FRAME_END_TIME = 4.0f;
// Has to match the name of a bool parameter of the animator on the frame's first child.
constexpr std::string_view FRAME_END_PARAMETER = "FrozenFrameEnd";

} // namespace

PowerUpFrozenTime::PowerUpFrozenTime() : CooldownPowerUp(COOLDOWN_TIME) {}

PowerUpFrozenTime::~PowerUpFrozenTime() = default;

services::AssetBundleQuery& PowerUpFrozenTime::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string effects(EFFECTS_BUNDLE);
    // The requests fill members of this object when the assets arrive, so each one carries the
    // object's lifetime.
    const engine::Lifetime& lifetime = GetLifetime();
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, effects, SLOWDOWN_SOUNDS,
                                                        m_slowdownTimeAudioClips);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, std::string(SOUND_BUNDLE), FREEZE_SOUNDS,
                                                        m_freezeAudioClips);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, effects, EXPLOSION_SOUNDS,
                                                        m_explosionAudioClips);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "PS_Cubito_Frozentime", m_iceCubeTemplate);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "PS_Explosion_Ice",
                                                 m_iceCubeExplosionTemplate);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "PS_Copitos", m_snowFlakesTemplate);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Frozen_Frame", m_frozenFrameTemplate);
    return a_query;
}

void PowerUpFrozenTime::Activate() {
    // Comes before the null check, so a click spends the power-up even when no game was set. The
    // canvas keeps the button off until the value is exactly 1 again.
    GetCooldown().SetValue(0.0f);
    if (m_mainGameModel == nullptr) return;
    // Worked out once and captured by value, so the cube still bursts where it was aimed if the
    // camera moves during the flight.
    const engine::Vector3 target =
        PowerUpPlacement::LevelAhead(m_mainGameModel->ARManager().GetCamera(), TARGET_DISTANCE).Position();
    // Each interval counts from the step before it: burst at 0.65 s, freeze at 1.15 s, closing
    // sound at 5.15 s, one second before the five frozen seconds run out. The callbacks capture
    // this, so the lifetime token ties the sequence to the power-up.
    engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendCallback([this, target] { ThrowCube(target); })
        .AppendInterval(THROW_TIME)
        .AppendCallback([this, target] { Burst(target); })
        .AppendInterval(FREEZE_DELAY)
        .AppendCallback([this] { Freeze(); })
        .AppendInterval(CLOSING_DELAY)
        .AppendCallback([this] { PlaySound(FrozenTimeStates::Freeze); })
        .SetLiveness(GetLifetime().Token());
}

// The cube is spawned with a life equal to the flight time, so it goes as the burst appears in its
// place.
void PowerUpFrozenTime::ThrowCube(engine::Vector3 a_target) {
    engine::SceneObject* cube =
        PowerUpPlacement::SpawnAt(m_iceCubeTemplate.get(), m_mainGameModel->ViewTransform(),
                                  a_target - engine::Vector3{0.0f, CUBE_RISE, 0.0f}, THROW_TIME);
    // Stored before the null check, so a throw that spawns nothing also clears the reference to an
    // earlier cube.
    m_iceCube = cube;
    if (cube == nullptr) return;
    engine::Transform& transform = cube->GetTransform();
    transform.SetLocalScale(engine::Vector3::One() * CUBE_START_SCALE);
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // OutBack carries the cube a little past the target before it settles there, while InExpo
    // leaves its size nearly unchanged at first and does most of the shrinking near the end.
    engine::tween::Move(tweens, transform, a_target, THROW_TIME).SetEase(engine::tween::Ease::OutBack);
    engine::tween::Scale(tweens, transform, CUBE_END_SCALE, CUBE_SHRINK_TIME).SetEase(engine::tween::Ease::InExpo);
}

void PowerUpFrozenTime::CustomUpdate() {
    if (engine::SceneObject* cube = m_iceCube.Get()) PowerUpPlacement::SpinThrown(cube->GetTransform());
}

void PowerUpFrozenTime::Burst(engine::Vector3 a_target) {
    (void)PowerUpPlacement::SpawnAt(m_iceCubeExplosionTemplate.get(), m_mainGameModel->ViewTransform(), a_target,
                                    BURST_LIFE);
    PlaySound(FrozenTimeStates::Explosion);
}

// Snow and frame are optional: if either fails to spawn, the music pause and the frozen clock time
// still follow.
void PowerUpFrozenTime::Freeze() {
    MainGameModel& game = *m_mainGameModel;
    engine::Camera* camera = game.ARManager().GetCamera();
    if (engine::SceneObject* snow = PowerUpPlacement::SpawnLocal(m_snowFlakesTemplate.get(),
                                                                 camera != nullptr ? &camera->GetTransform() : nullptr,
                                                                 SNOW_PLACE, FROZEN_TIME)) {
        // The last flakes end with the freeze.
        if (engine::ParticleSystem* flakes = snow->GetComponent<engine::ParticleSystem>()) {
            // The new duration is set while the system is stopped, then it starts afresh. With a
            // start lifetime of 2 s it emits for 3 s, so a flake born last is gone at 5 s.
            flakes->Stop();
            flakes->Main().m_duration = FROZEN_TIME - flakes->Main().StartLifetimeMultiplier();
            flakes->Play();
        }
    }
    if (engine::SceneObject* frozenFrame =
            PowerUpPlacement::Spawn(m_frozenFrameTemplate.get(), game.ViewTransform(), FROZEN_TIME)) {
        // The callback runs four seconds later, when the frame may already be destroyed, so it
        // holds a Ref and checks it instead of keeping a raw pointer.
        engine::Ref<engine::SceneObject> shown(*frozenFrame);
        engine::tween::TweenEngine::Shared()
            .NewSequence()
            .AppendInterval(FRAME_END_TIME)
            .AppendCallback([shown] {
                engine::SceneObject* live = shown.Get();
                // The animator is looked up on the first child, not the root, so a frame without
                // children is skipped before GetChild(0).
                if (live == nullptr || live->ChildCount() == 0) return;
                if (engine::Animator* animator = live->GetChild(0).GetComponent<engine::Animator>())
                    animator->SetBool(FRAME_END_PARAMETER, true);
            })
            .SetLiveness(GetLifetime().Token());
    }
    game.PauseMusic()(FROZEN_TIME);
    game.Timer().AddFrozenTime(FROZEN_TIME);
    // Both sounds start together; the freeze sound is played again by the last step of Activate's
    // sequence.
    PlaySound(FrozenTimeStates::SlowdownClock);
    PlaySound(FrozenTimeStates::Freeze);
}

// Picks a random clip from the state's list on each call, so the opening and closing freeze sounds
// may differ.
void PowerUpFrozenTime::PlaySound(FrozenTimeStates a_state) {
    switch (a_state) {
    case FrozenTimeStates::Explosion:
        (void)PowerUpSound::Play(*m_mainGameModel, PowerUpSound::RandomClip(m_explosionAudioClips));
        return;
    case FrozenTimeStates::SlowdownClock:
        (void)PowerUpSound::Play(*m_mainGameModel, PowerUpSound::RandomClip(m_slowdownTimeAudioClips));
        return;
    case FrozenTimeStates::Freeze:
        (void)PowerUpSound::Play(*m_mainGameModel, PowerUpSound::RandomClip(m_freezeAudioClips));
        return;
    }
    // Reached only by a value outside the three enumerators. Without a default case, compilers can
    // warn when a new state is not handled.
    throw std::out_of_range("a_state");
}

} // namespace tapgame
