#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/tween/Sequence.h"

namespace arcade {

class IShooterLaserReceiver;

// A pooled shot of the Shooter: it flies from its muzzle to the crosshair's near point, then straight on
// to the far point, and either ends there or explodes on the enemy the view says it touched. A charge
// below a half fires a light shot, otherwise a heavy one.
//
//   LaserShoot& shot = Pooling::GetFromPool(m_laserPool, *m_laserBase);
//   const LaserShoot::ShootType type = shot.Init(view, nearPoint, farPoint, charge);   // active, flying
//
// It moves on the physics step. Inactive means free in the pool. Main thread only.
class LaserShoot final : public engine::CopyableComponent<LaserShoot>, public engine::ITriggerListener {
public:
    enum class ShootState : int {
        MovingToShortTarget = 0,
        MovingToLongTarget = 1,
        Exploding = 2,
    };
    enum class ShootType : int {
        Light = 0,
        Heavy = 1,
    };

    // The look of one kind of shot: its particles in flight and on impact. In a template, an object
    // {"m_missile": path, "m_explosion": path}.
    class MissileTypeResources {
    public:
        void Activate(bool a_active) const;
        void Explode() const;
        [[nodiscard]] float GetExplosionDuration() const;

        engine::Ref<engine::ParticleSystem> m_missile{};
        engine::Ref<engine::ParticleSystem> m_explosion{};
    };

    static constexpr float HEAVY_CHARGE = 0.5f;

    LaserShoot() = default;
    // A copy has the template's looks and collider, and nothing of the copied shot's flight.
    LaserShoot(const LaserShoot& a_other);

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_fastMissileResources", &LaserShoot::m_fastMissileResources),
                                       Field("m_heavyMissileResources", &LaserShoot::m_heavyMissileResources),
                                       Field("m_collider", &LaserShoot::m_collider));
    }

    // Shooting
    ShootType Init(IShooterLaserReceiver& a_shooterView, engine::Vector3 a_shortTarget, engine::Vector3 a_longTarget,
                   float a_charge);
    // The view found an enemy where the shot touched.
    void HitTarget();
    // Back to the pool.
    void Deactivate();

    // Reading
    [[nodiscard]] float DamagePower() const noexcept { return m_damagePower; }
    [[nodiscard]] ShootState State() const noexcept { return m_state; }

    void OnTriggerEnter(engine::Collider& a_other) override;

protected:
    void OnPhysicsStep() override;

private:
    [[nodiscard]] bool MoveTowards(engine::Vector3 a_target);

    MissileTypeResources m_fastMissileResources{};
    MissileTypeResources m_heavyMissileResources{};
    const MissileTypeResources* m_actualMissileResources{};
    engine::Ref<engine::Collider> m_collider{};
    ShootState m_state{ShootState::MovingToShortTarget};
    IShooterLaserReceiver* m_shooterView{};
    std::weak_ptr<const void> m_shooterViewAlive{};
    engine::Vector3 m_shortTarget{};
    engine::Vector3 m_longTarget{};
    float m_speed{};
    float m_damagePower{};
    engine::tween::Sequence m_deactivateTimer{};
};

} // namespace arcade

namespace engine {

template <> struct FieldKind<arcade::LaserShoot::MissileTypeResources> {
    static void Read(const Json& a_json, arcade::LaserShoot::MissileTypeResources& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(arcade::LaserShoot::MissileTypeResources& a_value, const CloneContext& a_context);
};

} // namespace engine
