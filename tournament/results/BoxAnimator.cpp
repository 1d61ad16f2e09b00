/*
 * Passes the box animator's state changes on to the result view: entering idle starts the text
 * counters at index 0, entering the mix reveals the outcome. The states reach the view through the
 * box, so SetResultGame has to come before the first state is entered.
 */
#include "tournament/results/BoxAnimator.h"

#include "engine/animation/AnimatorBehaviourRegistry.h"
#include "engine/core/Log.h"
#include "tournament/results/ZVKResultGameView.h"

namespace tournament {

void BoxAnimator::RegisterStateBehaviours() {
    engine::AnimatorBehaviourRegistry& registry = engine::AnimatorBehaviourRegistry::Shared();
    registry.Register<BoxAnimatorIdle>("BoxAnimatorIdle");
    registry.Register<BoxAnimatorMix>("BoxAnimatorMix");
}

void BoxAnimator::SetResultGame(ZVKResultGameView& a_view) {
    m_resultGame = a_view;
}

void BoxAnimatorIdle::OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&, int) {
    // Without a box or a view the state is entered silently, and the call is not made up for
    // later.
    if (BoxAnimator* box = Listener(a_animator))
        if (ZVKResultGameView* view = box->ResultGame()) view->TextAnim(0);
}

void BoxAnimatorMix::OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&, int) {
    if (BoxAnimator* box = Listener(a_animator))
        if (ZVKResultGameView* view = box->ResultGame()) view->WinOrLose();
}

void BoxAnimatorMix::OnStateExit(engine::AnimatorStateMachine&, const engine::AnimatorStateInfo&, int) {
    engine::Log::Message("Exit");
}

} // namespace tournament
