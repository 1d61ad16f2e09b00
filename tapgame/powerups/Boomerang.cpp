/*
 * Turns pointer input into drag events and flies the boomerang once it is thrown. Throw sets the
 * velocity, speed limit and acceleration that Move depends on, so it must come first. Each Move
 * steers towards the model's target, or back to the world origin when there is none, then updates
 * the spin and the wind sound. Trigger contacts go straight to the model.
 */
#include "tapgame/powerups/Boomerang.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "tapgame/frame/IInteractuable.h"

namespace tapgame {
namespace {

constexpr std::string_view GRAB_PARAMETER = "Grab";
constexpr float LOW_PITCH = 0.5f;
constexpr float HIGH_PITCH = 2.0f;
constexpr float LOW_VOLUME = 0.5f;
constexpr float HIGH_VOLUME = 0.8f;
// It lies flat across its path.
constexpr float LYING_ANGLE = 90.0f;

} // namespace

void Boomerang::OnConstruct() {
    if (engine::AudioSource* hum = m_windSound.Get()) hum->SetClip(Model().BoomerangClip());
    Model().OnBumpSpeed().Add(engine::Delegate<>::Bind<&Boomerang::BumpSpeed>(*this, GetLifetime()));
}

void Boomerang::UniqueDisposing() {
    // The guard covers disposal before a model was set.
    if (HasModel()) Model().OnBumpSpeed().Remove(engine::Delegate<>::Bind<&Boomerang::BumpSpeed>(*this));
}

void Boomerang::OnFrame() {
    // A press counts only over the boomerang, but the release counts anywhere, so a drag that
    // leaves it still ends.
    if (!m_held && engine::Input::GetMouseButtonDown(0) && UnderPointer()) {
        m_held = true;
        m_onStartDragging.Raise();
    } else if (m_held && engine::Input::GetMouseButtonUp(0)) {
        m_held = false;
        m_onEndDragging.Raise();
    }
}

bool Boomerang::UnderPointer() const {
    const engine::Camera* camera = m_pointerCamera.Get();
    if (camera == nullptr) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    // The list is a member reused between calls; since components are appended, old entries must
    // go first.
    m_colliders.clear();
    Object().AppendComponents(m_colliders);
    for (engine::Collider* collider : m_colliders)
        if (collider->IsEnabled() && collider->Raycast(ray, camera->FarClipPlane())) return true;
    return false;
}

void Boomerang::GrabAnimation() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(GRAB_PARAMETER, true);
}

void Boomerang::OscilateAnimation() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(GRAB_PARAMETER, false);
    if (engine::ParticleSystem* trail = m_particles.Get()) trail->Stop();
}

void Boomerang::ActivateAnimator(bool a_active) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(a_active);
}

void Boomerang::Throw(engine::Vector3 a_velocity) {
    if (engine::ParticleSystem* trail = m_particles.Get()) trail->Play();
    m_speed = a_velocity;
    // The throw's speed serves as both limit and acceleration: thrown at 8 units per second, it
    // gains or loses up to 8 per second, so braking head-on to a standstill takes about one
    // second.
    m_maxSpeed = m_acceleration = a_velocity.Magnitude();
    m_rotationY = 0.0f;
    Model().OnThrow(GetTransform(), a_velocity);
    if (engine::AudioSource* hum = m_windSound.Get()) hum->Play();
}

void Boomerang::Move() {
    BoomerangModel& model = Model();
    engine::Transform& transform = GetTransform();
    const float frameTime = engine::Time::DeltaTime();
    // Called before the target is read, so any change it makes to the target already counts in
    // this frame.
    model.CanHitSomething(transform, m_speed);
    const std::shared_ptr<IInteractuable> target = model.Target();
    const engine::Transform* aim = target ? target->Transform() : nullptr;
    const engine::Vector3 home = aim != nullptr ? aim->Position() : engine::Vector3::Zero();
    const engine::Vector3 toward = (home - transform.Position()).Normalized();
    // Flying fast and well off course, it mostly brakes: the pull is the target direction minus
    // twice the heading. With heading (0, 0, 1) and target direction (1, 0, 0), that gives (0.45,
    // 0, -0.89) once normalised, if 90° exceeds BRAKING_ANGLE. Otherwise it accelerates straight
    // at the target.
    if (engine::Vector3::Angle(m_speed, toward) > BRAKING_ANGLE && m_speed.Magnitude() > BRAKING_SPEED)
        m_speed += (toward - m_speed.Normalized() * 2.0f).Normalized() * m_acceleration * frameTime;
    else
        m_speed += toward * m_acceleration * frameTime;
    // Keeps the homing pull from ever making it faster than it was thrown.
    m_speed = engine::Vector3::ClampMagnitude(m_speed, m_maxSpeed);
    transform.SetPosition(transform.Position() + m_speed * frameTime);

    m_rotationY = std::fmod(m_rotationY + ROTATION_SPEED * frameTime, 360.0f);
    // A zero velocity has no direction to look along, so the last rotation stays. The product
    // applies from right to left: spin, lay flat, then face the path.
    if (m_speed.SqrMagnitude() > 0.0f)
        transform.SetRotation(engine::Quaternion::LookRotation(m_speed) *
                              engine::Quaternion::AngleAxis(LYING_ANGLE, engine::Vector3::Right()) *
                              engine::Quaternion::AngleAxis(m_rotationY, engine::Vector3::Forward()));
    // The share of the throw's speed, from 0 to 1, with a zero limit giving 0. At half speed the
    // pitch is 1.25 and the volume 0.65.
    const float pace = m_maxSpeed > 0.0f ? engine::Mathf::Clamp01(m_speed.Magnitude() / m_maxSpeed) : 0.0f;
    if (engine::AudioSource* hum = m_windSound.Get()) {
        hum->SetPitch(engine::Mathf::Lerp(LOW_PITCH, HIGH_PITCH, pace));
        hum->SetVolume(engine::Mathf::Lerp(LOW_VOLUME, HIGH_VOLUME, pace));
    }
    // Measured after the move and only without a target, so passing close to the origin on the way
    // to one is no catch.
    if (!model.Target() && transform.Position().Magnitude() < CATCH_DISTANCE) m_onReturnToPlayer.Raise();
}

void Boomerang::BumpSpeed() {
    engine::Random& random = engine::Random::Shared();
    const engine::Vector3 direction{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
    // Restores the full throw speed, however much it had slowed down.
    m_speed = direction.Normalized() * m_maxSpeed;
}

void Boomerang::OnTriggerEnter(engine::Collider& a_other) {
    // Physics may report contacts before a model is set, hence the check in all three handlers.
    if (HasModel()) Model().OnContactStart(GetTransform(), m_speed, a_other);
}

void Boomerang::OnTriggerStay(engine::Collider& a_other) {
    if (HasModel()) Model().OnContactContinue(a_other);
}

void Boomerang::OnTriggerExit(engine::Collider& a_other) {
    if (HasModel()) Model().OnContactEnd(a_other);
}

} // namespace tapgame
