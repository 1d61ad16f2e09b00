#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tapgame/frame/Pooling.h"
#include "tapgame/powerups/PowerUp.h"
#include "tapgame/powerups/WeaponCamera.h"

namespace engine {
class SceneObject;
class Template;
struct AudioClip;
} // namespace engine

namespace tapgame {

class EndParticles;
class IInteractuable;

// The Sword: a weapon in place of the plain tap. While the finger is down a blade follows it: each
// frame a thin sphere cast runs from the camera through the finger, and a hittable object takes one
// slash when it comes under the blade, none while it stays there. A cut effect follows the finger and
// fades out on release; slash sounds play while the finger moves over something.
//
//   PowerUpSword sword;   // its bundles load in the game's query
//   sword.Update();       // every frame of WaitingForStart and Game
//
// A paused sword neither slashes nor moves its effect, but a release still finishes the effect. Main
// thread, with a current runtime and the engine's input; identity type.
class PowerUpSword final : public WeaponPowerUp {
public:
    static constexpr float RADIUS = 0.25f;
    static constexpr float MAX_DISTANCE = 10.0f;
    // The cut effect follows the finger this far in front of the camera.
    static constexpr float CUT_DEPTH = 5.0f;

    PowerUpSword();
    ~PowerUpSword() override;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::PowerUpSword; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    // Keeps the game and makes the cut effects' container under its view.
    void Initialize(MainGameModel& a_mainGameModel) override;
    // The stroke while the finger is down, then the release.
    void Update() override;
    void KillAndRestart() override {}

    // The cut effect of the stroke on the way; null between strokes.
    [[nodiscard]] engine::SceneObject* Cut() const noexcept { return a_Cut.Get(); }
    [[nodiscard]] engine::SceneObject* Container() const noexcept { return go_countainer.Get(); }

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    void Stroke(const engine::Camera& a_camera, engine::Vector3 a_screen);
    void StartCut(engine::Vector3 a_screen);
    void Slash(const engine::Camera& a_camera, engine::Vector3 a_screen);
    void Release();
    [[nodiscard]] EndParticles* CutEffect() const;

    MainGameModel* m_mainGameModel{};
    WeaponCamera m_ARCamera;
    std::vector<IInteractuable*> m_slashedInteractuables{};
    std::vector<IInteractuable*> m_previousSlashed{};
    std::shared_ptr<const engine::Template> m_Cut{};
    engine::Ref<engine::SceneObject> a_Cut{};
    engine::Ref<engine::SceneObject> go_countainer{};
    engine::Vector3 SwordPosition{};
    Pooling::ObjectPool m_cutPool{};
    std::array<Clip, 6> m_Sounds{};
};

} // namespace tapgame
