#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "tapgame/frame/Pooling.h"
#include "tapgame/powerups/PowerUp.h"
#include "tapgame/powerups/WeaponCamera.h"

namespace engine {
class Template;
struct AudioClip;
} // namespace engine

namespace tapgame {

// The Bazooka: a weapon in place of the plain tap. Each new touch fires a shot along the touch's ray:
// every hittable object within the blast radius of where the ray meets something (or of its end) takes
// an explosive hit, and an explosion plays under the finger with a bang.
//
//   PowerUpBazooka bazooka;   // its bundles load in the game's query
//   bazooka.Update();         // every frame of WaitingForStart and Game: one shot per new touch
//
// A paused bazooka ignores new touches. The explosions are pooled, each back in the pool a second after
// it went off. Main thread, with a current runtime and the engine's input; identity type.
class PowerUpBazooka final : public WeaponPowerUp {
public:
    // The blast radius and the shot's range, in world units.
    static constexpr float RADIUS = 1.25f;
    static constexpr float MAX_DISTANCE = 6.0f;
    // The explosion plays this far in front of the camera under the finger, for this long.
    static constexpr float EXPLOSION_DEPTH = 5.0f;
    static constexpr float EXPLOSION_TIME = 1.0f;

    PowerUpBazooka();
    ~PowerUpBazooka() override;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::PowerUpBazooka; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void Initialize(MainGameModel& a_mainGameModel) override { m_mainGameModel = &a_mainGameModel; }
    // The shot, on the frame a touch begins.
    void Update() override;
    void KillAndRestart() override {}

    // The explosions made so far, in use or free.
    [[nodiscard]] const Pooling::ObjectPool& ExplosionPool() const noexcept { return m_explosionPool; }

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    void Shoot(const engine::Camera& a_camera, engine::Vector3 a_screen);
    void Explode(const engine::Camera& a_camera, engine::Vector3 a_screen);

    MainGameModel* m_mainGameModel{};
    WeaponCamera m_arCamera;
    // In arrival order.
    std::vector<std::shared_ptr<const engine::Template>> m_explosionParticle{};
    std::array<Clip, 4> m_sounds{};
    Pooling::ObjectPool m_explosionPool{};
};

} // namespace tapgame
