#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerListener.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tapgame/powerups/BoomerangModel.h"

namespace engine {
class Animator;
class Camera;
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace tapgame {

// The thrown boomerang: it takes the finger on its collider, flies with a speed capped at the throw's,
// steering towards its model's target (home, the world origin, without one) with a braking turn when it
// is fast and far off course, spins flat across its path 4 turns a second and hums faster as it flies
// faster. Its trigger's contacts go to the model, which strikes what it passes through.
//
//   boomerang.Construct(std::make_shared<BoomerangModel>(interactuables, sound));
//   boomerang.Throw(velocity);     // on release
//   boomerang.Move();              // every frame of the flight, by the power-up
//
// The finger is seen through the camera the power-up gives (the AR camera, which turns with the phone):
// a press whose ray meets one of the boomerang's colliders starts a drag, and that finger's release ends
// it. Main thread, with the engine's input.
class Boomerang final : public engine::CopyableComponent<Boomerang, frame::ZVKViewPart<BoomerangModel>>,
                        public engine::ITriggerListener {
public:
    static constexpr float RPS = 4.0f;
    static constexpr float ROTATION_SPEED = RPS * 360.0f;
    // Off course by more than this, and faster than the braking speed, it turns by braking.
    static constexpr float BRAKING_ANGLE = 45.0f;
    static constexpr float BRAKING_SPEED = 2.0f;
    // It is caught this close to the player.
    static constexpr float CATCH_DISTANCE = 1.5f;

    Boomerang() = default;
    // A copy is a new boomerang of the same parts: no model, no listeners, at rest.
    Boomerang(const Boomerang& a_other)
        : CopyableComponent(a_other), m_animator(a_other.m_animator), m_particles(a_other.m_particles),
          m_windSound(a_other.m_windSound) {}

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_animator", &Boomerang::m_animator),
                                       engine::json::Field("m_particles", &Boomerang::m_particles),
                                       engine::json::Field("m_windSound", &Boomerang::m_windSound));
    }

    [[nodiscard]] engine::EventSink<> OnStartDragging() { return m_onStartDragging.Sink(); }
    [[nodiscard]] engine::EventSink<> OnEndDragging() { return m_onEndDragging.Sink(); }
    [[nodiscard]] engine::EventSink<> OnReturnToPlayer() { return m_onReturnToPlayer.Sink(); }

    void GrabAnimation();
    void OscilateAnimation();
    void ActivateAnimator(bool a_active);
    void SetPointerCamera(engine::Camera& a_camera) noexcept { m_pointerCamera = a_camera; }
    void Throw(engine::Vector3 a_velocity);
    void Move();

    [[nodiscard]] engine::Vector3 Speed() const noexcept { return m_speed; }
    [[nodiscard]] float MaxSpeed() const noexcept { return m_maxSpeed; }
    // Null before Construct.
    [[nodiscard]] BoomerangModel* GetModel() const noexcept { return HasModel() ? &Model() : nullptr; }
    [[nodiscard]] engine::AudioSource* WindSound() const noexcept { return m_windSound.Get(); }
    [[nodiscard]] engine::Animator* GetAnimator() const noexcept { return m_animator.Get(); }

    void OnTriggerEnter(engine::Collider& a_other) override;
    void OnTriggerStay(engine::Collider& a_other) override;
    void OnTriggerExit(engine::Collider& a_other) override;

protected:
    void OnFrame() override;
    void OnDisable() override { m_held = false; }
    void OnConstruct() override;
    void UniqueDisposing() override;

private:
    void BumpSpeed();
    [[nodiscard]] bool UnderPointer() const;

    engine::Ref<engine::Animator> m_animator{};
    engine::Ref<engine::ParticleSystem> m_particles{};
    engine::Ref<engine::AudioSource> m_windSound{};
    engine::Ref<engine::Camera> m_pointerCamera{};
    // Refilled by every press, so that a press makes no allocation once it has held them all.
    mutable std::vector<engine::Collider*> m_colliders{};
    // The finger that pressed it is still down.
    bool m_held{};
    engine::Vector3 m_speed{};
    float m_maxSpeed{};
    float m_acceleration{};
    float m_rotationY{};
    engine::Event<> m_onStartDragging;
    engine::Event<> m_onEndDragging;
    engine::Event<> m_onReturnToPlayer;
};

} // namespace tapgame
