/*
 * Flies a mine to its place, arms it on a timer and sets it off on the first listed object it
 * overlaps. Init starts a tween sequence that launches the flight and later calls Arm; m_prepared
 * then lets OnFrame query the physics world. The tweens are tied to the mine's transform, so that
 * Init and OnDisable can stop them by that target.
 */
#include "tapgame/powerups/MinePart.h"

#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/frame/IInteractuable.h"
#include "tapgame/frame/Interactuable.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/PimboTweenShortcutExtensions.h"
#include "tapgame/powerups/PowerUpPlacement.h"

namespace tapgame {
namespace {

constexpr double EXPLOSION_LIFE = 2.0;

} // namespace

void MinePart::Init(MainGameModel& a_mainGameModel, std::shared_ptr<const engine::Template> a_explosionParticle,
                    const SphericalMovement& a_start, const SphericalMovement& a_target,
                    engine::Transform& a_lookTarget, OnHitCallback a_onHit) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vector3::One() * SCALE);
    m_mainGameModel = &a_mainGameModel;
    m_explosionParticle = std::move(a_explosionParticle);
    m_targetSM = a_target;
    m_onHit = std::move(a_onHit);
    m_prepared = false;
    // A reused mine may still have tweens on its transform; an old arming callback would arm it
    // too early.
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    (void)tweens.KillTarget(&transform);
    transform.SetPosition(a_start.Position());
    transform.LookAt(a_lookTarget);
    // The arming does not wait for the landing: at 10 units per second, a path longer than 5 units
    // is still being flown when the mine arms at 0.5 s.
    const float flight = SphericalMovement::TimeToMove(a_start, a_target, SPEED);
    // Held as a Ref because the look target may be gone by the time Arm runs.
    const engine::Ref<engine::Transform> lookTarget(a_lookTarget);
    tweens.NewSequence()
        .OnStart(engine::BindToLifetime(GetLifetime(),
                                        [this, flight] {
                                            (void)PimboTweenShortcutExtensions::DOSphericallyMove(
                                                engine::tween::TweenEngine::Shared(), GetTransform(), m_targetSM,
                                                flight);
                                        }))
        .AppendInterval(ARMING_TIME)
        .AppendCallback(engine::BindToLifetime(GetLifetime(), [this, lookTarget] { Arm(lookTarget); }))
        .SetTarget(&transform)
        .SetLiveness(GetLifetime().Token());
    // Activated last, so that its frame step finds the new setup complete.
    Object().SetActive(true);
}

void MinePart::Arm(const engine::Ref<engine::Transform>& a_lookTarget) {
    // Set before the look target is tested: without one the mine skips the turn but is armed all
    // the same.
    m_prepared = true;
    const engine::Transform* look = a_lookTarget.Get();
    if (look == nullptr) return;
    engine::Transform& transform = GetTransform();
    const engine::Quaternion facing = engine::Quaternion::LookRotation(look->Position() - transform.Position());
    (void)engine::tween::Rotate(engine::tween::TweenEngine::Shared(), transform, facing.EulerAngles(), FACING_TIME);
}

void MinePart::OnFrame() {
    if (!m_prepared || m_mainGameModel == nullptr) return;
    const std::size_t found = engine::Physics::World().OverlapSphereNonAlloc(
        GetTransform().Position(), REACH, std::span(m_contacts), engine::QueryFilter{Interactuable::RaycastMask()});
    const InteractuableList& interactuables = *m_mainGameModel->InteractuablesList();
    for (std::size_t index = 0; index < found; ++index) {
        const engine::Collider* collider = m_contacts[index].Get();
        IInteractuable* target =
            collider != nullptr ? Interactuable::Find(interactuables, &collider->GetTransform()) : nullptr;
        // A collider that belongs to no listed object does not set the mine off; the next contact
        // is tried.
        if (target == nullptr) continue;
        // One explosion, on one object.
        m_prepared = false;
        (void)target->OnHit(DamageType::Explosive);
        (void)PowerUpPlacement::SpawnAt(m_explosionParticle.get(), m_mainGameModel->ViewTransform(),
                                        GetTransform().Position(), EXPLOSION_LIFE);
        // The callback must leave the mine alive, even if it deactivates it, since m_contacts is
        // still cleared afterwards.
        if (m_onHit) m_onHit(*this);
        break;
    }
    // Drops the references so that none are kept from one frame to the next.
    m_contacts.fill(nullptr);
}

void MinePart::OnDisable() {
    m_prepared = false;
    (void)engine::tween::TweenEngine::Shared().KillTarget(&GetTransform());
}

} // namespace tapgame
