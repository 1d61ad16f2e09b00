#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "tapgame/pimbo/ZVKStateMachineBehaviour.h"

namespace tournament {

class ZVKResultGameView;

// The prize box of the result screen: its animator drives the box page. Entering the idle state starts the
// ticket counters, entering the mixing state reveals the win or the loss.
//
//   BoxAnimator& box = *engine::Instantiate(boxTemplate, parent).GetComponent<BoxAnimator>();
//   box.SetResultGame(view);
//   box.GetAnimator()->SetBool("mix", true);
//
// The animator's controller must start in a state carrying "BoxAnimatorIdle", pass on the bool "mix" to
// one carrying "BoxAnimatorMix", and play "win" or "lose" on those bools. Main thread only.
class BoxAnimator final : public engine::CopyableComponent<BoxAnimator> {
public:
    static constexpr std::string_view MIX_PARAMETER{"mix"};
    static constexpr std::string_view WIN_PARAMETER{"win"};
    static constexpr std::string_view LOSE_PARAMETER{"lose"};

    BoxAnimator() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("ForceField", &BoxAnimator::m_forceField),
                                       Field("CollisionPlane", &BoxAnimator::m_collisionPlane),
                                       Field("Animator", &BoxAnimator::m_animator));
    }

    // Registers the two state hooks under their names, for the box's controller.
    static void RegisterStateBehaviours();

    void SetResultGame(ZVKResultGameView& a_view);
    [[nodiscard]] ZVKResultGameView* ResultGame() const noexcept { return m_resultGame.Get(); }
    [[nodiscard]] engine::Animator* GetAnimator() const noexcept { return m_animator.Get(); }
    [[nodiscard]] engine::Transform* ForceField() const noexcept { return m_forceField.Get(); }
    [[nodiscard]] engine::Transform* CollisionPlane() const noexcept { return m_collisionPlane.Get(); }

private:
    engine::Ref<engine::Transform> m_forceField;
    engine::Ref<engine::Transform> m_collisionPlane;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<ZVKResultGameView> m_resultGame;
};

// The box's idle state: the ticket counters start with the first one.
class BoxAnimatorIdle final : public tapgame::ZVKStateMachineBehaviour<BoxAnimator> {
public:
    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_state,
                      int a_layerIndex) override;
};

// The box's mixing state: the win or the loss is revealed.
class BoxAnimatorMix final : public tapgame::ZVKStateMachineBehaviour<BoxAnimator> {
public:
    void OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_state,
                      int a_layerIndex) override;
    void OnStateExit(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo& a_state,
                     int a_layerIndex) override;
};

} // namespace tournament
