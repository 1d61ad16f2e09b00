/*
 * Fires a beam from below the camera to a target and deals damage while it is wide. Shoot places
 * the beam and builds one timeline, whose callbacks call StartDamage and StopDamage. StartDamage
 * runs a second, endless sequence that checks for hits at a fixed interval and spins the beam,
 * until StopDamage kills it. Both sequences capture this, so they are bound to the component's
 * lifetime and killed in the destructor.
 */
#include "arcade/shooter/BigLaser.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <sstream>
#include <string>

#include "arcade/shooter/IShooterLaserReceiver.h"
#include "arcade/shooter/ShooterConstants.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/ShakePlugin.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "services/ar/IARManager.h"

namespace arcade {
namespace {

// As the game prints a float: the shortest form, without trailing zeros.
[[nodiscard]] std::string Printed(float a_value) {
    std::ostringstream text;
    // Default stream formatting keeps up to six significant digits, so 2.50 prints as 2.5.
    text << a_value;
    return text.str();
}

} // namespace

// A copy shares only the particle reference; it starts with no target, view or running sequence.
BigLaser::BigLaser(const BigLaser& a_other) : CopyableComponent(a_other), m_bigLaserRays(a_other.m_bigLaserRays) {}

BigLaser::~BigLaser() {
    // Killed while the members still exist, because the kill handler reads m_repetitions.
    if (m_collisionSequence.IsActive()) m_collisionSequence.Kill();
    if (m_shootSequence.IsActive()) m_shootSequence.Kill();
}

void BigLaser::Shoot(services::IARManager& a_arManager, engine::SceneObject& a_target,
                     IShooterLaserReceiver& a_shooterView) {
    engine::Camera* camera = a_arManager.GetCamera();
    if (camera == nullptr) {
        engine::Log::Warning("BigLaser: the AR rig has no camera yet; the beam is not fired");
        return;
    }
    m_camera = *camera;
    m_target = a_target;
    m_shooterView = &a_shooterView;
    // The view is held by raw pointer, so this token is what later tells whether it still exists.
    m_shooterViewAlive = a_shooterView.GetLifetime().Token();
    // A new shot replaces a running one. The old timeline goes first, so that it cannot start
    // damage again after StopDamage.
    if (m_shootSequence.IsActive()) m_shootSequence.Kill();
    StopDamage();

    engine::Transform& cameraTransform = camera->GetTransform();
    if (engine::ParticleSystem* rays = m_bigLaserRays.Get()) {
        rays->Object().SetParent(&camera->Object());
        rays->GetTransform().SetRotation(a_arManager.TranslateRotation(cameraTransform.Rotation()));
    }
    engine::Transform& beam = GetTransform();
    Object().SetParent(&camera->Object());
    // Starts at the middle of the viewport's bottom edge, then moves down along the AR rig's up
    // axis, so the beam rises from under the view.
    beam.SetPosition(camera->ViewportToWorldPoint({0.5f, 0.0f, 0.0f}) + a_arManager.TransformUp() * -BELOW_CAMERA);
    const engine::Vector3 toTarget = a_target.GetTransform().Position() - beam.Position();
    const float distance = toTarget.Magnitude();
    // LookRotation points Z at the target; the extra 90 degrees around X lay the beam's Y axis on
    // that line. Y is therefore the length and X and Z the width in the scales below.
    beam.SetRotation(engine::Quaternion::LookRotation(toTarget) * engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // Zero length at first, so the opening tween makes the beam shoot out.
    beam.SetLocalScale({0.1f, 0.0f, 0.1f});
    m_firingLaser = true;
    m_startedAt = engine::Time::RealtimeSinceStartup();

    using namespace engine::tween;
    TweenEngine& tweens = TweenEngine::Shared();
    const auto scaleTo = [&](float a_width, float a_seconds) {
        // The length is the distance measured at firing; a target that moves later does not change
        // it.
        return Scale(tweens, beam, {a_width, distance, a_width}, a_seconds).SetEase(Ease::Linear);
    };
    // Damage starts at 0.6 s, after 0.2 s of growth and a 0.4 s wait. It lasts 2.4 s, through
    // widening, narrowing, a 2 s shake and the last widening, and stops at 3.0 s. The beam then
    // thins out, and m_firingLaser clears at 3.3 s.
    m_shootSequence = tweens.NewSequence()
                          .Append(scaleTo(0.1f, 0.2f))
                          .AppendInterval(0.4f)
                          .AppendCallback([this] { StartDamage(); })
                          .Append(scaleTo(2.0f, 0.1f))
                          .Append(scaleTo(1.0f, 0.1f))
                          .Append(ShakeScale(tweens, beam, 2.0f, {1.0f, 1.0f, 1.0f},
                                             {.m_vibrato = 50, .m_randomness = 90.0f, .m_fade = ShakeFade::FadeOut}))
                          .Append(scaleTo(2.0f, 0.2f))
                          .AppendCallback([this] { StopDamage(); })
                          .Append(scaleTo(0.0f, 0.1f))
                          .AppendInterval(0.2f)
                          .AppendCallback([this] { m_firingLaser = false; })
                          .OnComplete([this] {
                              const float seconds = engine::Time::RealtimeSinceStartup() - m_startedAt;
                              engine::Log::Message(std::to_string(std::lround(seconds * 1000.0f)) + "ms on big laser");
                          })
                          .SetLiveness(GetLifetime().Token());
}

void BigLaser::StartDamage() {
    if (engine::ParticleSystem* rays = m_bigLaserRays.Get()) rays->Play();
    if (m_shooterView != nullptr && !m_shooterViewAlive.expired())
        m_shooterView->BigLaserDecreaseCharge(DAMAGE_SECONDS);
    m_repetitions = 0;
    // The callback stands before the interval, so the first check comes at once. The loop count of
    // -1 repeats without end, which leaves stopping to StopDamage, the destructor or the lifetime
    // token.
    m_collisionSequence =
        engine::tween::TweenEngine::Shared()
            .NewSequence()
            .AppendCallback([this] { CheckCollisions(); })
            .AppendInterval(TIME_BETWEEN_COLLISIONS)
            .SetLoops(-1)
            .OnUpdate([this] { Spin(); })
            .OnKill([this] {
                engine::Log::Message(Printed(static_cast<float>(m_repetitions) * ShooterConstants::DMG_BIG_LASER) +
                                     " damage done.");
            })
            .SetLiveness(GetLifetime().Token());
}

void BigLaser::CheckCollisions() {
    ++m_repetitions;
    const engine::Component* camera = m_camera.Get();
    const engine::SceneObject* target = m_target.Get();
    if (camera == nullptr || target == nullptr) return;
    // Tests a capsule from the camera to the target's present position, so hits follow both as
    // they move. Only the first count entries of m_touched are filled.
    const std::size_t count = engine::Physics::World().OverlapCapsuleNonAlloc(
        camera->GetTransform().Position(), target->GetTransform().Position(), COLLISION_RADIUS, m_touched);
    for (std::size_t index = 0; index < count; ++index) {
        // The reference is taken out and its slot cleared, so the buffer keeps nothing between
        // checks. Collider and view are tested on each pass because the previous call may have
        // destroyed either.
        const engine::Ref<engine::Collider> touched = m_touched[index];
        m_touched[index].Reset();
        if (touched && m_shooterView != nullptr && !m_shooterViewAlive.expired())
            m_shooterView->LaserCollisionDetectedBigLasers(touched->Object());
    }
}

void BigLaser::StopDamage() {
    if (engine::ParticleSystem* rays = m_bigLaserRays.Get()) rays->Stop();
    // Shoot calls this even when no damage is running, hence the check.
    if (m_collisionSequence.IsActive()) m_collisionSequence.Kill();
}

void BigLaser::Spin() {
    engine::Transform& beam = GetTransform();
    // Multiplying on the right turns the beam around its own Y axis, which lies along the line of
    // fire, so spinning does not spoil the aim.
    beam.SetRotation(beam.Rotation() * engine::Quaternion::Euler(engine::Vector3::Up() *
                                                                 engine::Time::TimeSinceStart() * LASER_SPIN_SPEED));
}

} // namespace arcade
