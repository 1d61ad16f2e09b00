#pragma once

#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace arcade {

class ISpaceEnemy;

// The hooks of a Shooter enemy's animator states: entering the hit state clears "Hit" and picks one of
// three hit animations through "HitAnim"; entering the idle state lets a hit enemy walk again.
//
//   engine::AnimatorBehaviourRegistry::Shared().Register<SpaceEnemyHit>("SpaceEnemyHit");
//
// Main thread only.
class SpaceEnemyHit final : public engine::AnimatorStateBehaviour {
public:
    static constexpr int HIT_ANIMATIONS = 3;

    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_state,
                      int a_layerIndex) override;

private:
    int m_hitHash{};
    int m_hitAnimHash{};
};

class SpaceEnemyIdle final : public engine::AnimatorStateBehaviour {
public:
    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_state,
                      int a_layerIndex) override;

private:
    // The enemy on the animator's object or a parent, found once; the component keeps the cache honest.
    ISpaceEnemy* m_enemy{};
    engine::Ref<engine::Component> m_enemyComponent{};
};

} // namespace arcade
