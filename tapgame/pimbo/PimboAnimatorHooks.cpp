/*
 * Picks a random variant whenever the controller enters its idle or tap state machine and writes
 * it to the matching integer parameter. The idle hook's entry also puts the character's animator
 * wrapper back to Idle, and the tap hook's exit raises the wrapper's hit-end event. Both look the
 * wrapper up through the listener at the moment of the call, so without a character the report is
 * dropped while the parameters are still set.
 */
#include "tapgame/pimbo/PimboAnimatorHooks.h"

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/math/Random.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"

namespace tapgame {
namespace {

constexpr int IDLE_VARIANTS = 2;
constexpr int TAP_REACTIONS = 6;

// The character's animator wrapper, once the character has started.
PimboAnimatorManager* ManagerOf(PimboAnimatorListener* a_listener) {
    tapgame::Pimbo* pimbo = a_listener != nullptr ? a_listener->Pimbo() : nullptr;
    return pimbo != nullptr ? pimbo->AnimatorManagerOrNull() : nullptr;
}

} // namespace

PimboAnimatorIdle::PimboAnimatorIdle() : m_random(engine::Random::Shared()) {}

void PimboAnimatorIdle::OnStateMachineEnter(engine::AnimatorStateMachine& a_animator, int /*a_machineHash*/) {
    a_animator.SetInteger(PimboAnimatorManager::IDLE_ANIMATION, m_random.Range(0, IDLE_VARIANTS));
    if (PimboAnimatorManager* manager = ManagerOf(Listener(a_animator))) manager->OnEnterIdle();
}

PimboAnimatorTap::PimboAnimatorTap() : m_random(engine::Random::Shared()) {}

void PimboAnimatorTap::OnStateMachineEnter(engine::AnimatorStateMachine& a_animator, int /*a_machineHash*/) {
    a_animator.SetInteger(PimboAnimatorManager::TAP_ANIMATION, m_random.Range(0, TAP_REACTIONS));
}

void PimboAnimatorTap::OnStateMachineExit(engine::AnimatorStateMachine& a_animator, int /*a_machineHash*/) {
    // The reset comes before the event, so a handler that asks for another hit keeps its fresh
    // trigger.
    a_animator.ResetTrigger(PimboAnimatorManager::ON_HIT);
    if (PimboAnimatorManager* manager = ManagerOf(Listener(a_animator))) manager->RaiseHitEnd();
}

} // namespace tapgame
