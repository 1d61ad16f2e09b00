#pragma once

#include "engine/core/Ref.h"
#include "tapgame/powerups/PowerUp.h"

namespace engine {
class Camera;
}

namespace tapgame {

class TapperModel;

// The plain tap: the weapon of a main game in which no weapon was chosen, and the only one of the
// classic and Booster games. In the frame in which the primary pointer goes down it sweeps a sphere from
// the AR camera through the pointer and hits the nearest hittable object of its game, if that object is
// registered.
//
//   RegularTapDetection tap;
//   tap.Initialize(model);   // the classic and Booster games give their own model
//   tap.Update();            // every frame the game accepts taps
//
// Holding the finger down does not repeat the hit; a paused tap ignores new touches. It needs no
// assets. Main thread, with a current runtime and the engine's input; identity type.
class RegularTapDetection final : public WeaponPowerUp {
public:
    static constexpr float RADIUS = 0.25f;
    static constexpr float MAX_DISTANCE = 10.0f;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::None; }
    void Initialize(MainGameModel& a_mainGameModel) override;
    void Initialize(TapperModel& a_model) noexcept { m_mainGameModel = &a_model; }
    // The tap test.
    void Update() override;
    void KillAndRestart() override {}
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override { return a_query; }

private:
    [[nodiscard]] engine::Camera* ARCamera();

    engine::Ref<engine::Camera> m_ARCamera{};
    TapperModel* m_mainGameModel{};
};

} // namespace tapgame
