#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tapgame {

// The base of the game's animator-state hooks: they reach the game through a listener component T on
// the animator's own scene object, found on first use and kept.
//
//   class PimboAnimatorIdle final : public ZVKStateMachineBehaviour<PimboAnimatorListener> {
//       void OnStateMachineEnter(engine::AnimatorStateMachine& a_animator, int) override {
//           if (PimboAnimatorListener* listener = Listener(a_animator)) … }
//   };
//
// A hook of a bare state machine, or of an object without T, has no listener (null). Main thread only.
template <typename T> class ZVKStateMachineBehaviour : public engine::AnimatorStateBehaviour {
protected:
    [[nodiscard]] T* Listener(engine::AnimatorStateMachine& a_animator) {
        if (!m_listener)
            if (engine::Animator* animator = engine::Animator::Of(a_animator))
                m_listener = animator->Object().template GetComponent<T>();
        return m_listener.Get();
    }

private:
    engine::Ref<T> m_listener{};
};

} // namespace tapgame
