#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "tapgame/pimbo/ZVKStateMachineBehaviour.h"

namespace engine {
class Random;
}

namespace tapgame {

class Pimbo;

// On the character's animator object: the way the controller's hooks reach the character.
class PimboAnimatorListener final : public engine::CopyableComponent<PimboAnimatorListener> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_pimbo", &PimboAnimatorListener::m_pimbo));
    }

    // Null when the template names none, or once the character is gone.
    [[nodiscard]] tapgame::Pimbo* Pimbo() const noexcept { return m_pimbo.Get(); }
    void SetPimbo(tapgame::Pimbo& a_pimbo) { m_pimbo = a_pimbo; }

private:
    engine::Ref<tapgame::Pimbo> m_pimbo{};
};

// On the idle state machine: picks one of the two idles and tells the character it is idle again.
class PimboAnimatorIdle final : public ZVKStateMachineBehaviour<PimboAnimatorListener> {
public:
    // The draws come from the app's shared random source unless given.
    PimboAnimatorIdle();
    explicit PimboAnimatorIdle(engine::Random& a_random) : m_random(a_random) {}

    void OnStateMachineEnter(engine::AnimatorStateMachine& a_animator, int a_machineHash) override;

private:
    engine::Random& m_random;
};

// On the tap state machine: picks one of the six reactions, and on leaving resets "OnHit", so that a
// second tap of the same frame does not replay it, and raises the character's end of the reaction.
class PimboAnimatorTap final : public ZVKStateMachineBehaviour<PimboAnimatorListener> {
public:
    PimboAnimatorTap();
    explicit PimboAnimatorTap(engine::Random& a_random) : m_random(a_random) {}

    void OnStateMachineEnter(engine::AnimatorStateMachine& a_animator, int a_machineHash) override;
    void OnStateMachineExit(engine::AnimatorStateMachine& a_animator, int a_machineHash) override;

private:
    engine::Random& m_random;
};

} // namespace tapgame
