#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace engine {
class Camera;
}

namespace arcade {

struct SpaceEnemyKind;

// Whether an enemy's marker should show: only for an enemy in play outside the camera.
enum class EnemyVisibility : int {
    OnCamera = 0,
    OutsideCamera = 1,
    Inactive = 2,
};

// The model of a Shooter enemy: its life, speed, scale and state, and the events the Shooter's view
// listens to. A pooled enemy keeps its model and is initialised again on every reuse.
//
//   model.Initialize(start, target);                          // Appearing, full life, in play
//   model.OnEnemyDestroyedByPlayer().Add(Delegate<int>::Bind<&ZVKShooterGameModel::UpdateScore>(game));
//   model.Damage(ShooterConstants::DMG_HEAVY_LASER);
//
// A hit on an enemy already at no life changes its life but raises nothing: it is destroyed once. Main
// thread only; identity type.
class SpaceEnemyModel : public frame::ZVKViewPartModel {
public:
    enum class SpaceEnemyState : int {
        Appearing = 0,
        Walking = 1,
        GettingHit = 2,
        Exploding = 3,
    };
    using VisibilityHandler = std::function<void(EnemyVisibility)>;

    explicit SpaceEnemyModel(engine::Camera* a_arCamera);
    ~SpaceEnemyModel() override;

    // Play
    void Initialize(engine::Vector3 a_start, engine::Vector3 a_target);
    void ChangeMaxLife(float a_life);
    // The enemy reached the phone.
    void PlayerHit() { m_onHitPlayer.Raise(); }
    virtual void Damage(float a_damage);
    // The animator is back in its idle state: a hit enemy walks again.
    void Animator_EnterIdle();
    [[nodiscard]] virtual int GetScore() const = 0;

    // Events. The visibility has one handler, which the view replaces; it starts as a no-op.
    [[nodiscard]] engine::EventSink<SpaceEnemyModel&> EnemyDestroyed() { return m_enemyDestroyed.Sink(); }
    void RaiseEnemyDestroyed() { m_enemyDestroyed.Raise(*this); }
    void SetOnChangeVisible(VisibilityHandler a_handler);
    void RaiseChangeVisible(EnemyVisibility a_visibility) const { (*m_onChangeVisible)(a_visibility); }
    [[nodiscard]] engine::EventSink<> OnHitPlayer() { return m_onHitPlayer.Sink(); }
    [[nodiscard]] engine::EventSink<> OnEnemyDamaged() { return m_onEnemyDamaged.Sink(); }
    [[nodiscard]] engine::EventSink<int> OnEnemyDestroyedByPlayer() { return m_onEnemyDestroyedByPlayer.Sink(); }

    // State
    [[nodiscard]] frame::ZVKReactiveProperty<float>& ActualLife() noexcept { return m_actualLife; }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& ConfigurationSet() noexcept { return m_configurationSet; }
    [[nodiscard]] frame::ZVKReactiveProperty<engine::Vector3>& Scale() noexcept { return m_scale; }
    [[nodiscard]] frame::ZVKReactiveProperty<SpaceEnemyState>& State() noexcept { return m_state; }
    [[nodiscard]] engine::Camera* ArCamera() const noexcept { return m_arCamera.Get(); }
    [[nodiscard]] float TotalLife() const noexcept { return m_totalLife; }
    [[nodiscard]] engine::Vector3 StartPosition() const noexcept { return m_startPosition; }
    [[nodiscard]] engine::Vector3 Target() const noexcept { return m_target; }
    [[nodiscard]] float Speed() const noexcept { return m_speed; }

protected:
    // A kind's speed, life and scale on top of the base initialisation. The life changes only where it
    // differs, so that until then the life bar reads as the base enemy's.
    void ApplyKind(const SpaceEnemyKind& a_kind);

private:
    void OnLifeChanged(float a_life);

    engine::Event<SpaceEnemyModel&> m_enemyDestroyed{};
    std::shared_ptr<VisibilityHandler> m_onChangeVisible;
    engine::Event<> m_onHitPlayer{};
    engine::Event<> m_onEnemyDamaged{};
    engine::Event<int> m_onEnemyDestroyedByPlayer{};
    frame::ZVKReactiveProperty<float> m_actualLife{0.0f};
    frame::ZVKReactiveProperty<bool> m_configurationSet{false};
    frame::ZVKReactiveProperty<engine::Vector3> m_scale{engine::Vector3{1.0f, 1.0f, 1.0f}};
    frame::ZVKReactiveProperty<SpaceEnemyState> m_state{SpaceEnemyState::Appearing};
    engine::Ref<engine::Camera> m_arCamera{};
    float m_totalLife{};
    engine::Vector3 m_startPosition{};
    engine::Vector3 m_target{};
    float m_speed{};
    float m_lastLife{-1.0f};
};

} // namespace arcade
