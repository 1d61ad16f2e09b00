#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tapgame/powerups/CooldownPowerUp.h"

namespace engine {
class SceneObject;
class Template;
struct AudioClip;
} // namespace engine

namespace tapgame {

// Which list of clips a frozen-time sound comes from.
enum class FrozenTimeStates { Explosion = 0, SlowdownClock = 1, Freeze = 2 };

// Frozen time: an ice cube is thrown ahead of the player and bursts; then snow falls, a frozen frame
// covers the screen, the game clock gets five seconds of frozen time and the music pauses as long.
//
//   PowerUpFrozenTime frozen;     // its bundles load in the game's query
//   frozen.Activate();            // the cube at once, the burst at 0.65 s, the freeze at 1.15 s
//
// A freeze that has started plays out: neither the end of the game nor a Nuke stops it. Main thread,
// with a current runtime; identity type.
class PowerUpFrozenTime final : public CooldownPowerUp {
public:
    static constexpr float COOLDOWN_TIME = 28.75f;
    // The frozen clock time and the music pause.
    static constexpr float FROZEN_TIME = 5.0f;
    // From the click: the cube flies, then bursts, then the freeze comes, then the closing sound.
    static constexpr float THROW_TIME = 0.65f;
    static constexpr float FREEZE_DELAY = 0.5f;
    static constexpr float CLOSING_DELAY = 4.0f;
    // How far ahead of the player the cube bursts.
    static constexpr float TARGET_DISTANCE = 4.0f;

    PowerUpFrozenTime();
    ~PowerUpFrozenTime() override;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::PowerUpFrozenTime; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void Initialize(MainGameModel& a_mainGameModel) override { m_mainGameModel = &a_mainGameModel; }
    void Activate() override;
    void KillAndRestart() override {}

    // The cube in flight; null outside a throw.
    [[nodiscard]] engine::SceneObject* IceCube() const noexcept { return m_iceCube.Get(); }

protected:
    // Spins the cube in flight.
    void CustomUpdate() override;

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using TemplateAsset = std::shared_ptr<const engine::Template>;

    void ThrowCube(engine::Vector3 a_target);
    void Burst(engine::Vector3 a_target);
    void Freeze();
    void PlaySound(FrozenTimeStates a_state);

    MainGameModel* m_mainGameModel{};
    TemplateAsset m_iceCubeTemplate{};
    TemplateAsset m_iceCubeExplosionTemplate{};
    TemplateAsset m_snowFlakesTemplate{};
    TemplateAsset m_frozenFrameTemplate{};
    engine::Ref<engine::SceneObject> m_iceCube{};
    std::array<Clip, 4> m_explosionAudioClips{};
    std::array<Clip, 2> m_slowdownTimeAudioClips{};
    std::array<Clip, 3> m_freezeAudioClips{};
};

} // namespace tapgame
