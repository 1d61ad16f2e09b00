#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tapgame/frame/Pooling.h"
#include "tapgame/powerups/CooldownPowerUp.h"
#include "tapgame/frame/Interactuable.h"

namespace engine {
class Camera;
class Collider;
class SceneObject;
class Template;
class Transform;
struct AudioClip;
} // namespace engine

namespace tapgame {

class Boomerang;

// The Boomerang: its button brings a boomerang up into the player's hand at the bottom of the view, or
// puts it away. The player grabs it, swings and lets go; the last step of the swing, sampled every
// 0.04 s, throws it at that speed when it is longer than 0.25, and the boomerang flies by itself
// (Boomerang, BoomerangModel) until it is caught back at the player, after which the button is ready
// again 3 s later. A gentler release, or one before two samples were taken, lets it drop out of the
// view and come back up into the hand without spending the charge.
//
//   PowerUpBoomerang boomerang;   // its bundles load in the game's query
//   boomerang.Activate();         // the button: into the hand, or away
//
// Main thread, with a current runtime and the engine's input; identity type.
class PowerUpBoomerang final : public CooldownPowerUp {
public:
    enum class State : int { Waiting = 0, Dragging = 1, Throwing = 2, Falling = 3 };

    static constexpr float COOLDOWN_TIME = 3.0f;
    static constexpr float Z_POSITION_BOOMERANG = 1.4f;
    static constexpr float TIME_BETWEEN_DRAG_POSITIONS = 0.04f;
    static constexpr std::size_t DRAG_SAMPLES = 5;
    // The last step of a throw must be longer than this.
    static constexpr float MINIMUM_THROW_STEP = 0.25f;
    static constexpr float FALL_SPEED = 4.0f;
    static constexpr float ENTRANCE_TIME = 0.25f;
    static constexpr float PUT_AWAY_STEP_TIME = 0.1f;
    static constexpr float IMPACT_LIFE = 0.5f;
    static constexpr engine::Vector3 BOOMERANG_SCALE{1.25f, 1.25f, 1.25f};

    PowerUpBoomerang();
    ~PowerUpBoomerang() override;

    [[nodiscard]] PowerUps WhatPowerUp() const override { return PowerUps::Boomerang; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void Initialize(MainGameModel& a_mainGameModel) override { m_mainGameModel = &a_mainGameModel; }
    void Activate() override;
    void KillAndRestart() override;

    // The game's hittable objects, which the boomerang aims at; null before Initialize.
    [[nodiscard]] const InteractuableList* GetInteractuables() const;

    [[nodiscard]] State GetState() const noexcept { return m_state; }
    // Null before the first activation and after a restart.
    [[nodiscard]] Boomerang* ActiveBoomerang() const noexcept { return m_activeBoomerang.Get(); }
    [[nodiscard]] engine::Vector3 ThrowDirection() const noexcept { return m_throwDirection; }
    [[nodiscard]] const Pooling::ObjectPool& ImpactPool() const noexcept { return m_impactPool; }

protected:
    void CustomUpdate() override;

private:
    void CreateBoomerang();
    void BoomerangEntrance(engine::Camera& a_camera);
    void PutAway(engine::Camera& a_camera);
    void OnStartDragging();
    void Drag(const engine::Camera& a_camera);
    void OnEndDragging();
    void Fall(engine::Camera& a_camera);
    void OnHitTarget(const engine::Transform& a_boomerang, const engine::Collider& a_collider);
    void OnBoomerangReturned();
    [[nodiscard]] engine::Camera* ARCamera() const;

    std::shared_ptr<const engine::Template> m_boomerangTemplate{};
    std::shared_ptr<const engine::Template> m_boomerangImpactTemplate{};
    std::shared_ptr<const engine::AudioClip> m_boomerangPickup{};
    std::shared_ptr<const engine::AudioClip> m_boomerangSound{};
    engine::Ref<Boomerang> m_activeBoomerang{};
    MainGameModel* m_mainGameModel{};
    State m_state{State::Waiting};
    Pooling::ObjectPool m_impactPool{};
    std::array<engine::Vector3, DRAG_SAMPLES> m_dragPositions{};
    std::size_t m_dragPositionIndex{};
    // Samples taken in this drag: a throw needs two.
    std::size_t m_dragSamples{};
    float m_lastDragPositionTime{};
    engine::Vector3 m_throwDirection{};
};

} // namespace tapgame
