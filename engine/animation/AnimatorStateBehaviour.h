#pragma once
// A state behaviour: game code attached by name to states or sub-state machines of a controller,
// told when the animator enters, updates and leaves them.
//
//   class SpaceEnemyHit final : public engine::AnimatorStateBehaviour {
//       void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&, int) override {
//           a_animator.SetBool(s_hit, false); }
//   };
//   engine::AnimatorBehaviourRegistry::Shared().Register<SpaceEnemyHit>("SpaceEnemyHit");
//
// Each animator makes its own instances when it is made (one per listing), so a behaviour may keep
// per-animator state; they live as long as the animator. Order within one step of a layer: a state is
// entered when a transition to it starts (and when the layer first runs or Play lands on it), updated in
// every step from then on, and left when the transition away from it ends. A behaviour of a sub-state
// machine hears the enter, update and exit of every state inside it, after the state's own behaviours,
// and also OnStateMachineEnter when the layer moves into the machine (before the machine's entries pick
// a state, so it may set the parameters they test) and OnStateMachineExit when it moves out.
// Callbacks run on the main thread inside AnimatorStateMachine::Update; they may set parameters and
// call Play or Rebind, which take effect once the step is over. On an animator component,
// Animator::Of(a_animator) gives the component and through it the animated object. A callback that
// throws is logged with the behaviour's type and the hook, and the step goes on.

namespace engine {

class AnimatorStateInfo;
class AnimatorStateMachine;

class AnimatorStateBehaviour {
public:
    AnimatorStateBehaviour() = default;
    AnimatorStateBehaviour(const AnimatorStateBehaviour&) = delete;
    AnimatorStateBehaviour& operator=(const AnimatorStateBehaviour&) = delete;
    virtual ~AnimatorStateBehaviour() = default;

    virtual void OnStateEnter(AnimatorStateMachine&, const AnimatorStateInfo&, int /*a_layerIndex*/) {}
    virtual void OnStateUpdate(AnimatorStateMachine&, const AnimatorStateInfo&, int /*a_layerIndex*/) {}
    virtual void OnStateExit(AnimatorStateMachine&, const AnimatorStateInfo&, int /*a_layerIndex*/) {}
    virtual void OnStateMachineEnter(AnimatorStateMachine&, int /*a_machineHash*/) {}
    virtual void OnStateMachineExit(AnimatorStateMachine&, int /*a_machineHash*/) {}
};

} // namespace engine
