/*
 * Drives an Animator through a small JSON controller by stepping a runtime, then reads back the
 * current state and its normalized time. Idle is the entry state and the Go parameter leads to
 * Run. Entering Idle runs the Finder behaviour and entering Run runs Thrower, whose exception ends
 * up in the log, so the tests that set Go open a LogCapture first. The fixture registers both
 * behaviours before an animator is built from the controller.
 */
#include "engine/animation/Animator.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

// Both states are 1 long, so at speed 1 the normalized time equals the seconds spent in the state.
// The Step event at 0.5 lies beyond a single 0.3 step but within two, and the transition's
// duration of 0 makes Run current in the step that takes it.
constexpr std::string_view CONTROLLER = R"({"name":"Box","parameters":[{"name":"Go","type":3}],
  "layers":[{"name":"Base","states":[
    {"name":"Idle","length":1,"loop":true,"behaviours":["Finder"],"events":[{"time":0.5,"functionName":"Step"}],
     "transitions":[{"destination":"Run","conditions":[{"mode":0,"parameter":"Go"}],"duration":0}]},
    {"name":"Run","length":1,"behaviours":["Thrower"]}]}]})";

// What the state behaviour looks for on the animator's object, as the game's listeners are found.
class Listener final : public CopyableComponent<Listener> {
public:
    int m_entries{};
};

class Finder final : public AnimatorStateBehaviour {
public:
    // Tests without a Listener on the box enter Idle too, so a missing one is passed over.
    void OnStateEnter(AnimatorStateMachine& a_animator, const AnimatorStateInfo&, int) override {
        if (Listener* listener = Animator::Of(a_animator)->Object().GetComponent<Listener>()) ++listener->m_entries;
    }
};

class Thrower final : public AnimatorStateBehaviour {
public:
    void OnStateEnter(AnimatorStateMachine&, const AnimatorStateInfo&, int) override {
        throw std::runtime_error("broken behaviour");
    }
};

class StepReceiver final : public CopyableComponent<StepReceiver>, public AnimationEventReceiver {
public:
    // The count rises before the throw, so a receiver that throws still shows that the event
    // reached it.
    bool HandleAnimationEvent(const AnimationEvent& a_event) override {
        if (a_event.functionName != "Step") return false;
        ++m_steps;
        if (m_throws) throw std::runtime_error("broken receiver");
        return true;
    }
    int m_steps{};
    bool m_throws{};
};

class AnimatorTest : public test::RuntimeFixture {
protected:
    // The names must match the "behaviours" entries in the controller text.
    AnimatorTest() {
        m_registry.Register<Finder>("Finder");
        m_registry.Register<Thrower>("Thrower");
    }

    Animator& AddAnimator(SceneObject& a_object) {
        return a_object.AddComponent<Animator>(AnimatorController::Parse(CONTROLLER), m_registry);
    }
    [[nodiscard]] static float Time(const Animator& a_animator) {
        return a_animator.GetCurrentAnimatorStateInfo(0).NormalizedTime();
    }

    AnimatorBehaviourRegistry m_registry;
    SceneObject& m_box{ActiveScene().CreateObject("Box")};
};

TEST_F(AnimatorTest, AdvancesOnScaledTime) {
    Animator& animator = AddAnimator(m_box);
    // A step of 0.2 at half scale advances the state by 0.1, and at scale 0 the next step adds
    // nothing.
    m_runtime.GetClock().SetTimeScale(0.5);
    m_runtime.Step(0.2);
    EXPECT_FLOAT_EQ(Time(animator), 0.1f);
    m_runtime.GetClock().SetTimeScale(0.0);
    m_runtime.Step(0.2);
    EXPECT_FLOAT_EQ(Time(animator), 0.1f);
}

TEST_F(AnimatorTest, TheUnscaledModeIgnoresTheTimeScale) {
    Animator& animator = AddAnimator(m_box);
    animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    m_runtime.GetClock().SetTimeScale(0.0);
    m_runtime.Step(0.2);
    EXPECT_FLOAT_EQ(Time(animator), 0.2f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsStillAndGoesOnWhenEnabled) {
    Animator& animator = AddAnimator(m_box);
    m_runtime.Step(0.1);
    animator.SetEnabled(false);
    m_runtime.Step(0.3);
    EXPECT_FLOAT_EQ(Time(animator), 0.1f);
    animator.SetEnabled(true);
    // The 0.3 that passed while disabled is not made up: 0.1 + 0.1 gives 0.2, not 0.5.
    m_runtime.Step(0.1);
    EXPECT_FLOAT_EQ(Time(animator), 0.2f);
}

TEST_F(AnimatorTest, ParametersSetInAFrameStepPlayInTheSameFrame) {
    engine::LogCapture expectedErrors;
    Animator& animator = AddAnimator(m_box);
    // The trigger is set from inside the step, so Run shows up below only if the animator
    // evaluates after the OnFrame callbacks.
    AddRecorder(m_box).On("OnFrame", [&] { animator.SetTrigger("Go"); });
    m_runtime.Step(0.1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "broken behaviour"));
}

TEST_F(AnimatorTest, DeactivationReturnsToTheEntryUnlessTheStateIsKept) {
    LogCapture quiet;
    Animator& animator = AddAnimator(m_box);
    animator.SetTrigger("Go");
    m_runtime.Step(0.1);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    m_box.SetActive(false);
    // Read without another step, so the reset has to happen in the deactivation itself.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    m_box.SetActive(true);
    animator.SetKeepStateOnDisable(true);
    animator.SetTrigger("Go");
    m_runtime.Step(0.1);
    m_box.SetActive(false);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorTest, AStateBehaviourReachesTheComponentsOfTheAnimatorObject) {
    Listener& listener = m_box.AddComponent<Listener>();
    AddAnimator(m_box);
    m_runtime.Step(0.1);
    EXPECT_EQ(listener.m_entries, 1);
}

TEST_F(AnimatorTest, AThrowingBehaviourIsLoggedAndTheAnimatorGoesOn) {
    LogCapture capture;
    Animator& animator = AddAnimator(m_box);
    animator.SetTrigger("Go");
    m_runtime.Step(0.1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken behaviour"));
    // The state time afterwards is 0.25, not 0.35: the 0.1 step that took the transition leaves
    // Run at its start.
    m_runtime.Step(0.25);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(Time(animator), 0.25f);
}

TEST_F(AnimatorTest, ClipEventsReachTheReceiversOnTheObject) {
    StepReceiver& first = m_box.AddComponent<StepReceiver>();
    StepReceiver& second = m_box.AddComponent<StepReceiver>();
    first.m_throws = true;
    AddAnimator(m_box);
    LogCapture capture;
    m_runtime.Step(0.3);
    // The first step ends at 0.3, the second at 0.6, so the event at 0.5 is crossed once.
    m_runtime.Step(0.3);
    EXPECT_EQ(first.m_steps, 1);
    EXPECT_EQ(second.m_steps, 1) << "a receiver that throws does not keep the event from the others";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken receiver"));
    EXPECT_FALSE(capture.Contains("has no receiver"));
}

TEST_F(AnimatorTest, AClipEventWithoutAReceiverIsAWarning) {
    AddAnimator(m_box);
    LogCapture capture;
    m_runtime.Step(0.3);
    m_runtime.Step(0.3);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "the clip event \"Step\" has no receiver on its object"));
}

TEST_F(AnimatorTest, ACopyHasTheControllerAndSettingsAndStartsAfresh) {
    engine::LogCapture expectedErrors;
    Animator& animator = AddAnimator(m_box);
    m_box.AddComponent<StepReceiver>();
    animator.SetSpeed(2.0f);
    animator.SetTrigger("Go");
    m_runtime.Step(0.1);
    // The original is in Run by now, so a copy that took over its state would not be in Idle.
    Animator& copy = Instantiate(animator);
    EXPECT_EQ(copy.Controller(), animator.Controller());
    EXPECT_FLOAT_EQ(copy.Speed(), 2.0f);
    EXPECT_TRUE(copy.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(copy.GetBool("Go"));
    // At the copied speed of 2, this step moves the copy from 0 to 0.6 and past the event at 0.5.
    m_runtime.Step(0.3);
    EXPECT_EQ(copy.Object().GetComponent<StepReceiver>()->m_steps, 1) << "the copy's events go to the copy's object";
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "broken behaviour"));
}

} // namespace
} // namespace engine
