#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SceneObject;
}

namespace services {
class IARManager;
}

namespace arcade {

class IShooterLaserReceiver;

// The Shooter's beam, fired when both full lasers are released together: from just below the camera it
// grows out to the far aiming point, then for 2.4 s damages everything along the line of sight every
// 0.12 s while it spins and shakes, and is gone 3.3 s after the shot. No laser charges while it fires.
//
//   bigLaser.Shoot(model.ARManager(), *m_shootLongDestination, view);
//   if (!bigLaser.FiringLaser()) model.StartCharging(Side::Left, bigLaser);
//
// Its sequences die with it. Main thread only.
class BigLaser final : public engine::CopyableComponent<BigLaser> {
public:
    static constexpr float TIME_BETWEEN_COLLISIONS = 0.12f;
    static constexpr float LASER_SPIN_SPEED = -1500.0f;
    static constexpr float COLLISION_RADIUS = 1.5f;
    static constexpr float BELOW_CAMERA = 3.0f;
    // When the damage starts, and how long it lasts.
    static constexpr float DAMAGE_START = 0.6f;
    static constexpr float DAMAGE_SECONDS = 2.4f;

    BigLaser() = default;
    BigLaser(const BigLaser& a_other);
    ~BigLaser() override;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_bigLaserRays", &BigLaser::m_bigLaserRays));
    }

    // Fires at a_target; the receiver hears of every touched object and of the drain.
    void Shoot(services::IARManager& a_arManager, engine::SceneObject& a_target, IShooterLaserReceiver& a_shooterView);
    [[nodiscard]] bool FiringLaser() const noexcept { return m_firingLaser; }

private:
    void StartDamage();
    void CheckCollisions();
    void StopDamage();
    void Spin();

    engine::Ref<engine::ParticleSystem> m_bigLaserRays{};
    bool m_firingLaser{};
    engine::tween::Sequence m_shootSequence{};
    engine::tween::Sequence m_collisionSequence{};
    engine::Ref<engine::SceneObject> m_target{};
    engine::Ref<engine::Component> m_camera{};
    IShooterLaserReceiver* m_shooterView{};
    std::weak_ptr<const void> m_shooterViewAlive{};
    int m_repetitions{};
    float m_startedAt{};
    // Reused by every check.
    std::array<engine::Ref<engine::Collider>, 64> m_touched{};
};

} // namespace arcade
