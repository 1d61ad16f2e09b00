/*
 * Two hooks link an enemy's animator back to the enemy. Entering the hit state consumes the flag
 * that the view raised on damage and picks a random animation; entering idle finds the enemy
 * through the scene hierarchy and tells it, so that its model can leave the hit state.
 */
#include "arcade/shooter/SpaceEnemyAnimatorStates.h"

#include "arcade/shooter/ISpaceEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"

namespace arcade {

void SpaceEnemyHit::OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&, int) {
    // Zero stands for not hashed yet, so the names are hashed on the first entry.
    if (m_hitHash == 0) {
        m_hitHash = engine::AnimatorStateMachine::StringToHash("Hit");
        m_hitAnimHash = engine::AnimatorStateMachine::StringToHash("HitAnim");
    }
    a_animator.SetBool(m_hitHash, false);
    a_animator.SetInteger(m_hitAnimHash, engine::Random::Shared().Range(0, HIT_ANIMATIONS));
}

void SpaceEnemyIdle::OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&, int) {
    // The raw pointer cannot tell whether its enemy still exists; an empty component reference
    // starts a new search.
    if (!m_enemyComponent) {
        m_enemy = nullptr;
        const engine::Animator* animator = engine::Animator::Of(a_animator);
        // Nearest object first, so an enemy on the animator's own object wins over one on a
        // parent.
        for (engine::SceneObject* object = animator != nullptr ? &animator->Object() : nullptr;
             object != nullptr && m_enemy == nullptr; object = object->Parent()) {
            for (std::size_t index = 0; index < object->ComponentCount() && m_enemy == nullptr; ++index) {
                engine::Component& component = object->GetComponentAt(index);
                if (auto* enemy = dynamic_cast<ISpaceEnemy*>(&component)) {
                    m_enemy = enemy;
                    m_enemyComponent = component;
                }
            }
        }
    }
    if (m_enemyComponent && m_enemy != nullptr) m_enemy->Animator_EnterIdle();
}

} // namespace arcade
