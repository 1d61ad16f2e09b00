/*
 * Drives two kinds of enemy from the state in their model. For MinorSpaceEnemy, Appearing scales
 * the body up and then sets Walking, while Exploding hides it, plays the destruction particles and
 * disables the enemy after their duration. GiantSpaceEnemy goes through the same states without
 * effects or waiting. OnConstruct has to run before the vortex and destruction particles can play,
 * since it makes them from their templates. Timers and tweens from an earlier life are killed on
 * appearing, so that an enemy can be used again.
 */
#include "arcade/shooter/MinorSpaceEnemy.h"

#include <stdexcept>
#include <string>

#include "arcade/effects/ClipList.h"
#include "arcade/shooter/SpaceEnemyKinds.h"
#include "arcade/shooter/SpaceEnemyMovement.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"

namespace arcade {
namespace {

// The particle system of a copy of a_template made under a_parent; none without a template.
engine::Ref<engine::ParticleSystem> CopyUnder(const engine::TemplateRef& a_template, engine::SceneObject& a_parent) {
    // The null result is what Appear and Explode check for, so an enemy without these templates
    // still works, just without the effect.
    if (!a_template) return nullptr;
    return engine::Instantiate(a_template, &a_parent).GetComponent<engine::ParticleSystem>();
}

void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

} // namespace

// Copies the templates but not the particle systems made from them; OnConstruct gives the copy its
// own.
MinorSpaceEnemy::MinorSpaceEnemy(const MinorSpaceEnemy& a_other)
    : CopyableComponent(a_other), m_aparitionVortexTemplate(a_other.m_aparitionVortexTemplate),
      m_destructionParticlesTemplate(a_other.m_destructionParticlesTemplate), m_parent(a_other.m_parent),
      m_lifeBar(a_other.m_lifeBar), m_collider(a_other.m_collider),
      m_healingParticleSystem(a_other.m_healingParticleSystem), m_enemyAudioSource(a_other.m_enemyAudioSource) {}

void MinorSpaceEnemy::OnConstruct() {
    SpaceEnemy::OnConstruct();
    MinorSpaceEnemyModel& model = TypedModel();
    // The subscription goes into Disposables, which ends it together with the others kept there.
    Disposables().Add(model.Type().Subscribe(frame::Listener<SpaceEnemyType>::Bind<&MinorSpaceEnemy::OnType>(*this)));
    m_aparitionVortex = CopyUnder(m_aparitionVortexTemplate, Object());
    m_destructionParticles = CopyUnder(m_destructionParticlesTemplate, Object());
    model.OnHeal().Add(engine::Delegate<>::Bind<&MinorSpaceEnemy::OnHeal>(*this));
}

void MinorSpaceEnemy::OnType(SpaceEnemyType a_type) {
    const SpaceEnemyKind& kind = SpaceEnemyKindOf(a_type);
    if (engine::Animator* animator = EnemyAnimator()) animator->SetSpeed(kind.m_animatorSpeed);
    // Filling the block changes nothing on screen by itself; the colour reaches the mesh when the
    // block is handed to the renderer.
    m_propBlock.SetColor(EMISSION_PROPERTY, kind.m_emissionColor);
    if (engine::Renderer* renderer = MeshRenderer()) renderer->SetPropertyBlock(m_propBlock);
}

void MinorSpaceEnemy::OnHeal() {
    if (engine::ParticleSystem* healing = m_healingParticleSystem.Get()) healing->Play();
    if (engine::AudioSource* source = m_enemyAudioSource.Get())
        if (const auto& clip = TypedModel().HealAudioClip()) source->PlayOneShot(clip.Shared());
}

void MinorSpaceEnemy::OnStateChange(State a_state) {
    switch (a_state) {
    case State::Appearing:
        Appear();
        return;
    // These states need no reaction here: movement and idle sounds are handled in MovementToTarget
    // and KindUpdate.
    case State::Walking:
    case State::GettingHit:
        return;
    case State::Exploding:
        Explode();
        return;
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    throw std::out_of_range("MinorSpaceEnemy: no enemy state " + std::to_string(static_cast<int>(a_state)));
}

void MinorSpaceEnemy::Appear() {
    m_nextIdleSound = NextIdleSound();
    // Undoes what Explode switched off, for an enemy that appears again after its destruction.
    if (engine::Collider* collider = m_collider.Get()) collider->SetEnabled(true);
    SetShown(m_parent, true);
    SetShown(m_lifeBar, true);
    if (engine::ParticleSystem* vortex = m_aparitionVortex.Get()) vortex->Play();
    // If the enemy reappears while its last destruction is still playing, the old timer would
    // disable it in its new life.
    if (m_disableTimer.IsActive()) m_disableTimer.Kill();
    if (m_appearTween.IsActive()) m_appearTween.Kill();
    engine::SceneObject* parent = m_parent.Get();
    // Without a body to scale there is no tween whose end could set Walking, so the state moves on
    // at once; otherwise the enemy would stay in Appearing.
    if (parent == nullptr) {
        TypedModel().State().SetValue(State::Walking);
        return;
    }
    // The scale must start from zero here, because the tween sets just the end value, 1.
    parent->GetTransform().SetLocalScale(engine::Vector3::Zero());
    m_appearTween =
        engine::tween::Scale(engine::tween::TweenEngine::Shared(), parent->GetTransform(), 1.0f, APPEAR_SECONDS)
            .OnComplete([this] { TypedModel().State().SetValue(State::Walking); })
            .SetLiveness(GetLifetime().Token());
}

// Collider, body and life bar go at once, and the enemy is marked as destroyed without waiting for
// the particles. Its own object is disabled later, since the particles are its children and would
// vanish with it.
void MinorSpaceEnemy::Explode() {
    if (engine::Collider* collider = m_collider.Get()) collider->SetEnabled(false);
    SetShown(m_parent, false);
    SetShown(m_lifeBar, false);
    engine::ParticleSystem* particles = m_destructionParticles.Get();
    if (particles != nullptr) particles->Play();
    MarkAsDestroyed();
    // Without particles the wait is 0 s, yet Disable still goes through the sequence.
    const float duration = particles != nullptr ? particles->Main().m_duration : 0.0f;
    m_disableTimer = engine::tween::TweenEngine::Shared()
                         .NewSequence()
                         .AppendInterval(duration)
                         .AppendCallback([this] { Disable(); })
                         .SetLiveness(GetLifetime().Token());
}

void MinorSpaceEnemy::MovementToTarget() {
    const MinorSpaceEnemyModel& model = TypedModel();
    engine::Transform& transform = GetTransform();
    // A behaviour, where the model has one, replaces the standard movement entirely. Both return
    // the new position, not an offset.
    const IMinorSpaceEnemyBehaviour* behaviour = model.Behaviour();
    transform.SetPosition(behaviour != nullptr
                              ? behaviour->Movement(transform, model.Target(), model.Speed())
                              : SpaceEnemyMovement::StandardMovement(transform, model.Target(), model.Speed()));
}

void MinorSpaceEnemy::KindUpdate() {
    MinorSpaceEnemyModel& model = TypedModel();
    // The model is updated in whatever state the enemy is, and before the state is read, so a
    // change made by the update counts in the check below.
    model.Update();
    if (model.State().Value() != State::Walking || engine::Time::TimeSinceStart() <= m_nextIdleSound) return;
    if (engine::AudioSource* source = m_enemyAudioSource.Get()) {
        if (const auto clip = RandomClip(model.RobotVocalization())) {
            // A small random pitch, up to a tenth either way, keeps repeated clips from sounding
            // alike.
            source->SetPitch(engine::Random::Shared().Range(0.9f, 1.1f));
            source->PlayOneShot(clip);
        }
    }
    // The next time is drawn even when no source or clip was found, so the search is not repeated
    // on the following update.
    m_nextIdleSound = NextIdleSound();
}

// Gives a point in time, not a delay: a draw of 7 at 20 s gives 27, and the sound is due once the
// clock has passed that.
float MinorSpaceEnemy::NextIdleSound() {
    return engine::Time::TimeSinceStart() +
           static_cast<float>(engine::Random::Shared().Range(MIN_IDLE_SOUND_SECONDS, MAX_IDLE_SOUND_SECONDS));
}

void GiantSpaceEnemy::OnStateChange(State a_state) {
    switch (a_state) {
    case State::Appearing:
        // No scaling in: the giant walks as soon as it appears.
        TypedModel().State().SetValue(State::Walking);
        return;
    case State::Walking:
    case State::GettingHit:
        return;
    case State::Exploding:
        // Same order as in MinorSpaceEnemy::Explode, but with no particles to wait for, Disable
        // follows directly.
        MarkAsDestroyed();
        Disable();
        return;
    }
    throw std::out_of_range("GiantSpaceEnemy: no enemy state " + std::to_string(static_cast<int>(a_state)));
}

// Takes the standard path without asking the model for a behaviour.
void GiantSpaceEnemy::MovementToTarget() {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(SpaceEnemyMovement::StandardMovement(transform, TypedModel().Target(), TypedModel().Speed()));
}

} // namespace arcade
