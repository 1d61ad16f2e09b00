/*
 * Runs a shot as a small state machine. Init arms it and picks a look, OnPhysicsStep flies it
 * through two targets in turn, and OnTriggerEnter hands each touch to the receiver, which may
 * answer with HitTarget. The shot ends in Deactivate, either at the far target or when the
 * explosion's timer runs out. Init has to come first, since it supplies the targets, speed, look
 * and receiver that the other methods use. The code at the end reads a look from JSON and remaps
 * its references when a template is cloned.
 */
#include "arcade/shooter/LaserShoot.h"

#include "arcade/shooter/IShooterLaserReceiver.h"
#include "arcade/shooter/ShooterConstants.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/tween/TweenEngine.h"

namespace arcade {

// The object goes active before Play, so that the particles start on an active object. A look
// without a missile is left alone.
void LaserShoot::MissileTypeResources::Activate(bool a_active) const {
    engine::ParticleSystem* missile = m_missile.Get();
    if (missile == nullptr) return;
    missile->Object().SetActive(a_active);
    if (a_active) missile->Play();
}

// The missile is stopped but its object stays active; the next Init switches it off through
// Activate(false).
void LaserShoot::MissileTypeResources::Explode() const {
    if (engine::ParticleSystem* missile = m_missile.Get()) missile->Stop();
    if (engine::ParticleSystem* explosion = m_explosion.Get()) explosion->Play();
}

// Gives 0 without an explosion, so the timer in HitTarget then has no wait.
float LaserShoot::MissileTypeResources::GetExplosionDuration() const {
    const engine::ParticleSystem* explosion = m_explosion.Get();
    return explosion != nullptr ? explosion->Main().m_duration : 0.0f;
}

// m_actualMissileResources is left null on purpose: it points into the shot's own members, and a
// copied pointer would refer to the looks of a_other.
LaserShoot::LaserShoot(const LaserShoot& a_other)
    : CopyableComponent(a_other), engine::ITriggerListener(a_other),
      m_fastMissileResources(a_other.m_fastMissileResources), m_heavyMissileResources(a_other.m_heavyMissileResources),
      m_collider(a_other.m_collider) {}

LaserShoot::ShootType LaserShoot::Init(IShooterLaserReceiver& a_shooterView, engine::Vector3 a_shortTarget,
                                       engine::Vector3 a_longTarget, float a_charge) {
    m_shooterView = &a_shooterView;
    // The raw pointer cannot tell when the view is gone; this token can, and OnTriggerEnter checks
    // it before using the pointer.
    m_shooterViewAlive = a_shooterView.GetLifetime().Token();
    m_shortTarget = a_shortTarget;
    m_longTarget = a_longTarget;
    m_speed = ShooterConstants::LASER_SHOOT_SPEED;
    // A timer left from the last explosion would otherwise deactivate the shot in the middle of
    // its new flight.
    if (m_deactivateTimer.IsActive()) m_deactivateTimer.Kill();
    // The look of the previous flight must go off before the pointer is set anew, or a heavy shot
    // after a light one would show both missiles. On the first flight no look has been chosen yet,
    // so both are switched off.
    if (m_actualMissileResources != nullptr) {
        m_actualMissileResources->Activate(false);
    } else {
        m_fastMissileResources.Activate(false);
        m_heavyMissileResources.Activate(false);
    }
    // The limit itself counts as heavy: a charge of 0.49 gives a light shot, 0.5 a heavy one.
    const ShootType type = a_charge < HEAVY_CHARGE ? ShootType::Light : ShootType::Heavy;
    m_damagePower = type == ShootType::Light ? ShooterConstants::DMG_FAST_LASER : ShooterConstants::DMG_HEAVY_LASER;
    m_actualMissileResources = type == ShootType::Light ? &m_fastMissileResources : &m_heavyMissileResources;
    m_actualMissileResources->Activate(true);
    m_state = ShootState::MovingToShortTarget;
    // HitTarget switched the collider off, so a reused shot needs it on again to touch anything.
    if (engine::Collider* collider = m_collider.Get()) collider->SetEnabled(true);
    Object().SetActive(true);
    return type;
}

void LaserShoot::OnPhysicsStep() {
    switch (m_state) {
    case ShootState::MovingToShortTarget:
        // Reaching the near target ends the step; the flight to the far one starts on the next
        // physics step.
        if (MoveTowards(m_shortTarget)) m_state = ShootState::MovingToLongTarget;
        break;
    case ShootState::MovingToLongTarget:
        if (MoveTowards(m_longTarget)) Deactivate();
        break;
    case ShootState::Exploding:
        break;
    }
}

// Moves by at most speed times step length: at speed 50 and a step of 0.02 s, up to 1 unit. The
// result is true when the new position equals the target exactly.
bool LaserShoot::MoveTowards(engine::Vector3 a_target) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 position =
        engine::Vector3::MoveTowards(transform.Position(), a_target, m_speed * engine::Time::FixedDeltaTime());
    transform.SetPosition(position);
    return position == a_target;
}

// The shot does not judge what it touched. Unless the receiver calls HitTarget, it flies on and
// can report further touches.
void LaserShoot::OnTriggerEnter(engine::Collider& a_other) {
    if (m_state == ShootState::Exploding || m_shooterView == nullptr || m_shooterViewAlive.expired()) return;
    m_shooterView->LaserCollisionDetectedRegularLasers(*this, a_other.Object());
}

// The collider goes off and the state changes at once, so one shot neither moves on nor reports
// another touch while its explosion plays.
void LaserShoot::HitTarget() {
    if (engine::Collider* collider = m_collider.Get()) collider->SetEnabled(false);
    m_state = ShootState::Exploding;
    const MissileTypeResources& look =
        m_actualMissileResources != nullptr ? *m_actualMissileResources : m_fastMissileResources;
    look.Explode();
    // The object must stay active until the explosion has played. The liveness token ties the
    // callback, which captures this, to the shot's lifetime.
    m_deactivateTimer = engine::tween::TweenEngine::Shared()
                            .NewSequence()
                            .AppendInterval(look.GetExplosionDuration())
                            .AppendCallback([this] { Deactivate(); })
                            .SetLiveness(GetLifetime().Token());
}

void LaserShoot::Deactivate() {
    Object().SetActive(false);
}

} // namespace arcade

namespace engine {

void FieldKind<arcade::LaserShoot::MissileTypeResources>::Read(const Json& a_json,
                                                               arcade::LaserShoot::MissileTypeResources& a_value,
                                                               const JsonPath& a_path, FieldReadContext& a_context) {
    using Particles = FieldKind<Ref<ParticleSystem>>;
    // Null clears both references, whereas a key missing from an object leaves its reference as it
    // was.
    if (a_json.is_null()) {
        a_value = {};
        return;
    }
    if (!a_json.is_object()) detail::ThrowFieldError(a_path, "must be an object with m_missile and m_explosion");
    // Unknown keys are refused before anything is read, so a misspelt name raises an error instead
    // of leaving a look silently empty.
    for (const auto& [key, value] : a_json.items())
        if (key != "m_missile" && key != "m_explosion") detail::ThrowFieldError(a_path.Member(key), "is no field");
    if (a_json.contains("m_missile"))
        Particles::Read(a_json["m_missile"], a_value.m_missile, a_path.Member("m_missile"), a_context);
    if (a_json.contains("m_explosion"))
        Particles::Read(a_json["m_explosion"], a_value.m_explosion, a_path.Member("m_explosion"), a_context);
}

void FieldKind<arcade::LaserShoot::MissileTypeResources>::Remap(arcade::LaserShoot::MissileTypeResources& a_value,
                                                                const CloneContext& a_context) {
    a_context.Remap(a_value.m_missile);
    a_context.Remap(a_value.m_explosion);
}

} // namespace engine
