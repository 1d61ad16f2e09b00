/*
 * Bobs the turtle, reports hits on it and ends its damage display. Each frame's position is worked
 * out from the remembered base and not from the last frame, so the bobbing cannot drift.
 * OnTriggerEnter raises the animator flag and TortugaUnhideBehaviour lowers it when the state is
 * left; both hash the same DAMAGED name, so they must go on sharing it.
 */
#include "arcade/protector/ProtectorTarget.h"

#include <cmath>

#include "arcade/protector/IOceanDamagingObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace arcade {

ProtectorTarget::ProtectorTarget() : m_isDamaged(engine::AnimatorStateMachine::StringToHash(DAMAGED)) {}

ProtectorTarget::ProtectorTarget(const ProtectorTarget& a_other)
    : CopyableComponent(a_other), m_isDamaged(a_other.m_isDamaged) {}

void ProtectorTarget::OnFirstRun() {
    m_basePosition = GetTransform().Position();
    m_animator = Object().GetComponentInChildren<engine::Animator>(engine::IncludeInactive::Yes);
}

void ProtectorTarget::OnFrame() {
    GetTransform().SetPosition(m_basePosition +
                               engine::Vector3::Down() * UP_DOWN_MOVEMENT * std::sin(engine::Time::TimeSinceStart()));
}

// Colliders without an IOceanDamagingObject, or whose object does no damage at that moment, have
// no effect.
void ProtectorTarget::OnTriggerEnter(engine::Collider& a_other) {
    auto* damaging = a_other.Object().GetComponent<IOceanDamagingObject>();
    if (damaging == nullptr || !damaging->DoesDamage()) return;
    damaging->OnCollisionWithTarget();
    if (HasModel()) Model().OnCollision();
    if (m_animator) m_animator->SetBool(m_isDamaged, true);
}

TortugaUnhideBehaviour::TortugaUnhideBehaviour()
    : m_isDamaged(engine::AnimatorStateMachine::StringToHash(ProtectorTarget::DAMAGED)) {}

void TortugaUnhideBehaviour::OnStateExit(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&,
                                         int) {
    a_animator.SetBool(m_isDamaged, false);
}

} // namespace arcade
