#pragma once

#include <array>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "tapgame/powerups/PowerUp.h"

namespace engine {
class Template;
struct AudioClip;
} // namespace engine

namespace tapgame {

// Which of the Nuke's four clips plays.
enum class NukeClip { Alarm = 0, Button = 1, BombDrop = 2, Explosion = 3 };

// The Nuke: an alarm, a launch controller in front of the camera, a bomb falling ahead of the player
// and its explosion; 2.5 s after the explosion every character is replaced by one fresh character and
// every defence and every other power-up is restarted.
//
//   PowerUpNuke nuke;     // its bundles load in the game's query
//   nuke.Activate();      // controller at 0 s, bomb at 4/3 s, explosion at 2 s, strike at 4.5 s
//
// KillAndRestart (the end of the game, another Nuke's strike) stops the launch: the steps not yet run
// never happen. Neither score nor clock is touched. Main thread, with a current runtime; identity type.
class PowerUpNuke final : public SingleUsePowerUp {
public:
    // The controller's life, and the time from the click to the explosion.
    static constexpr float NUKE_CONTROLLER_DEATH_TIME = 2.0f;
    // The bomb's fall and its life.
    static constexpr float NUKE_BOMB_DURATION = 1.0f;
    // From the explosion to the strike.
    static constexpr float NUKE_EXPLOSION_DELAY = 2.5f;
    // The explosion effect's life.
    static constexpr float NUKE_EXPLOSION_DEATH_TIME = 4.0f;
    // The bomb is dropped at 4/3 s, two thirds of a second before it explodes.
    static constexpr float BOMB_DROP_TIME = 4.0f / 3.0f;
    static constexpr float TARGET_DISTANCE = 4.0f;

    PowerUpNuke();
    ~PowerUpNuke() override;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::PowerUpNuke; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void Initialize(MainGameModel& a_mainGameModel) override { m_mainGameModel = &a_mainGameModel; }
    void Activate() override;
    void Update() override {}
    void KillAndRestart() override;

    // Whether a launch is on its way to the strike.
    [[nodiscard]] bool Launching() const { return m_nukeLaunching.IsActive(); }

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using TemplateAsset = std::shared_ptr<const engine::Template>;

    void PlaceController();
    void DropBomb(engine::Vector3 a_target);
    void Explode(engine::Vector3 a_target);
    void Strike();
    void Play(NukeClip a_clip);

    MainGameModel* m_mainGameModel{};
    TemplateAsset m_nukeController{};
    TemplateAsset m_nukeBomb{};
    TemplateAsset m_nukeExplosion{};
    std::array<Clip, 4> m_nukeAudioClips{};
    engine::tween::Sequence m_nukeLaunching{};
};

} // namespace tapgame
