/*
 * Turns the game's requests into animator parameters: triggers for intro, end and hit, a bool for
 * dancing, an integer for the zombie. Each of these first records the requested animation and then
 * sets the parameter if the animator still exists. Rebinding leaves the record as it was.
 */
#include "tapgame/pimbo/PimboAnimatorManager.h"

#include <array>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace tapgame {
namespace {

// The zombie's requests and the value of "Zombie" each plays.
constexpr std::array<std::pair<std::string_view, int>, 4> ZOMBIE_STATES{
    {{"idle", 1}, {"damage_idle", 2}, {"damage", 3}, {"end", 0}}};

// The body piece a dance hides: the first child's first child's second child, when the tree has it.
engine::SceneObject* DancedPiece(engine::SceneObject& a_pimbo) {
    engine::SceneObject* level = &a_pimbo;
    for (const int index : {0, 0, 1}) {
        // The indices count from zero, so the last level needs at least two children: with one
        // child, 1 <= 1 holds and there is no piece to hide.
        if (level->ChildCount() <= static_cast<std::size_t>(index)) return nullptr;
        level = &level->GetChild(static_cast<std::size_t>(index));
    }
    return level;
}

} // namespace

PimboAnimatorManager::PimboAnimatorManager(engine::Animator* a_animator) : m_animator(a_animator) {}

void PimboAnimatorManager::OnIntro() {
    m_currentAnimation = PimboAnimation::Intro;
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(ON_INTRO);
}

void PimboAnimatorManager::OnEnd() {
    m_currentAnimation = PimboAnimation::End;
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(ON_END);
}

void PimboAnimatorManager::Hit() {
    m_currentAnimation = PimboAnimation::Hit;
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(ON_HIT);
}

void PimboAnimatorManager::Dance(bool a_state, engine::SceneObject& a_pimbo) {
    // The piece is looked up again on each call, so the child order must be the same when the
    // dance stops, or another object is switched on instead.
    if (engine::SceneObject* piece = DancedPiece(a_pimbo)) piece->SetActive(!a_state);
    m_currentAnimation = a_state ? PimboAnimation::Dancing : PimboAnimation::Idle;
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(IS_DANCING, a_state);
}

void PimboAnimatorManager::Zombie(std::string_view a_animation) {
    for (const auto& [request, value] : ZOMBIE_STATES) {
        if (request != a_animation) continue;
        // "end" writes 0 and is recorded as Idle at once, without waiting for the idle hook, while
        // "damage" writes 3 and is recorded as Zombie.
        m_currentAnimation = value == 0 ? PimboAnimation::Idle : PimboAnimation::Zombie;
        if (engine::Animator* animator = m_animator.Get()) animator->SetInteger(ZOMBIE, value);
        return;
    }
}

void PimboAnimatorManager::RebindAnim() {
    if (engine::Animator* animator = m_animator.Get()) animator->Rebind();
}

} // namespace tapgame
