/*
 * Steps an animator state machine through one JSON controller and checks what it does on each
 * Update. Recorders registered as state behaviours write the callbacks into logs shared with the
 * fixture, so the tests can compare their exact order. Parameters are set between steps, and the
 * following Update acts on them. A test may also install a reaction that calls the animator from
 * inside a callback; a Play, Rebind or controller change made there has to wait rather than
 * disturb the running step.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationEventSink.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Names the parameterised tests after their rows, as GoogleTest needs a distinct and valid name
// for each.
constexpr auto kRowName = [](const auto& a_info) { return std::string(a_info.param.m_name); };

// A character-like controller: idle, a tap machine of two reactions entered by a trigger from any state,
// a dance on a bool with a blend back, a wave gated by an exit time, and an ending.
constexpr std::string_view kController = R"({"name":"Pimbo",
  "parameters":[{"name":"OnHit","type":3},{"name":"OnEnd","type":3},{"name":"isDancing","type":2},
    {"name":"isWaving","type":2},{"name":"TapAnimation","type":1},{"name":"Zombie","type":1},
    {"name":"Speed","type":0,"defaultFloat":1}],
  "layers":[{"name":"Base","defaultState":"Idle",
    "machines":[{"name":"Tap","defaultState":"Tap0","behaviours":["MachineRecorder"],
      "entries":[{"destination":"Tap1","conditions":[{"mode":4,"parameter":"TapAnimation","threshold":1}]}]}],
    "states":[
      {"name":"Idle","length":1,"loop":true,"speedParameter":"Speed","behaviours":["Recorder"],
       "transitions":[{"destination":"Dance","conditions":[{"mode":0,"parameter":"isDancing"}],"duration":0},
         {"destination":"Wave","hasExitTime":true,"exitTime":0.5,"conditions":[{"mode":0,"parameter":"isWaving"}],
          "duration":0}]},
      {"name":"Tap0","machine":"Tap","length":0.5,"behaviours":["Recorder"],
       "transitions":[{"destination":"Idle","hasExitTime":true,"exitTime":1,"duration":0.1}]},
      {"name":"Tap1","machine":"Tap","length":0.5,
       "transitions":[{"destination":"Idle","hasExitTime":true,"exitTime":1,"duration":0.1}]},
      {"name":"Dance","length":2,"loop":true,"behaviours":["Recorder"],
       "transitions":[{"destination":"Idle","hasFixedDuration":false,"duration":0.5,
         "conditions":[{"mode":1,"parameter":"isDancing"}]}]},
      {"name":"Wave","length":1,"behaviours":["Recorder"],"events":[{"time":0.5,"functionName":"Wave"}],
       "transitions":[{"destination":"Idle","hasExitTime":true,"exitTime":1,"duration":0}]},
      {"name":"End","length":2,"behaviours":["Recorder"]}],
    "anyStateTransitions":[
      {"destination":"Tap","conditions":[{"mode":0,"parameter":"OnHit"}],"duration":0,"canTransitionToSelf":false},
      {"destination":"End","conditions":[{"mode":0,"parameter":"OnEnd"}],"duration":0.2,"offset":0.25}]}]})";

// A state info is matched by its hash, so the readable name is found by searching the layer's
// states; "?" marks a hash that belongs to none of them.
std::string StateName(const AnimatorStateMachine& a_animator, int a_layer, const AnimatorStateInfo& a_info) {
    for (const AnimatorController::State& state : a_animator.Controller()->Layers()[a_layer].m_states)
        if (state.m_shortNameHash == a_info.ShortNameHash()) return state.m_name;
    return "?";
}

// Writes what it hears as "enter Idle", "exit Tap0", "machine-enter Tap"…, behind a prefix that tells a
// machine's recorder from a state's; then runs the test's reaction, if any.
class Recorder final : public AnimatorStateBehaviour {
public:
    using Reaction = std::function<void(AnimatorStateMachine&, const std::string&)>;

    // Takes the logs and the reaction by reference. The animator creates the recorders in the
    // fixture's constructor, before a test has had a chance to set its reaction.
    Recorder(std::string a_prefix, std::vector<std::string>& a_log, std::vector<std::string>& a_updates,
             const Reaction& a_reaction)
        : m_prefix(std::move(a_prefix)), m_log(a_log), m_updates(a_updates), m_reaction(a_reaction) {}

    void OnStateEnter(AnimatorStateMachine& a_animator, const AnimatorStateInfo& a_info, int a_layer) override {
        Write(a_animator, "enter " + StateName(a_animator, a_layer, a_info));
    }
    void OnStateUpdate(AnimatorStateMachine& a_animator, const AnimatorStateInfo& a_info, int a_layer) override {
        // Updates come with each step, so they go to a list of their own, where they do not
        // clutter the enter and exit order. They do not trigger the reaction.
        m_updates.push_back(m_prefix + StateName(a_animator, a_layer, a_info));
    }
    void OnStateExit(AnimatorStateMachine& a_animator, const AnimatorStateInfo& a_info, int a_layer) override {
        Write(a_animator, "exit " + StateName(a_animator, a_layer, a_info));
    }
    void OnStateMachineEnter(AnimatorStateMachine& a_animator, int a_hash) override {
        // Machine callbacks bring just a hash, which is compared with that of the one machine in
        // the controller.
        Write(a_animator, std::string("machine-enter ") + (a_hash == AnimatorHash("Tap") ? "Tap" : "?"));
    }
    void OnStateMachineExit(AnimatorStateMachine& a_animator, int a_hash) override {
        Write(a_animator, std::string("machine-exit ") + (a_hash == AnimatorHash("Tap") ? "Tap" : "?"));
    }

private:
    void Write(AnimatorStateMachine& a_animator, const std::string& a_text) {
        // Logged before the reaction runs, so whatever the reaction sets off appears after its
        // cause.
        m_log.push_back(m_prefix + a_text);
        if (m_reaction) m_reaction(a_animator, m_log.back());
    }

    std::string m_prefix;
    std::vector<std::string>& m_log;
    std::vector<std::string>& m_updates;
    // Refers to the fixture's member, so assigning m_reaction later changes what existing
    // recorders do.
    const Reaction& m_reaction;
};

class EventRecorder final : public AnimationEventSink {
public:
    void OnAnimationEvent(const AnimationEvent& a_event) override { m_names.push_back(a_event.functionName); }
    std::vector<std::string> m_names;
};

class AnimatorStateMachineTest : public testing::Test {
protected:
    // Both behaviours are registered before the animator is made, because making it already looks
    // them up by name and throws if one is unknown.
    AnimatorStateMachineTest() {
        m_registry.Register("Recorder",
                            [this] { return std::make_unique<Recorder>("", m_log, m_updates, m_reaction); });
        m_registry.Register("MachineRecorder",
                            [this] { return std::make_unique<Recorder>("machine: ", m_log, m_updates, m_reaction); });
        m_animator = std::make_unique<AnimatorStateMachine>(AnimatorController::Parse(kController), m_registry);
    }

    [[nodiscard]] bool IsIn(std::string_view a_state) const {
        // Accepts a short name such as "Tap0" as well as a full path such as "Base.Tap.Tap0".
        return m_animator->GetCurrentAnimatorStateInfo(0).IsName(a_state);
    }
    // Counted in passes of the state's clip and not in seconds: 0.1 s in the 0.5 s Tap0 reads 0.2.
    [[nodiscard]] float Time() const { return m_animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(); }
    // Enters Idle, then fires the tap trigger: the layer is in Tap0 and the log starts afresh.
    void GoToTap() {
        m_animator->Update(0.1f);
        m_animator->SetTrigger("OnHit");
        m_animator->Update(0.1f);
        // An ASSERT needs a function that returns void, which is why this helper gives nothing
        // back.
        ASSERT_TRUE(IsIn("Tap0"));
        m_log.clear();
    }

    // The logs and the reaction are declared before m_animator, so they are destroyed after it and
    // the recorders' references stay valid.
    std::vector<std::string> m_log;
    std::vector<std::string> m_updates;
    Recorder::Reaction m_reaction;
    AnimatorBehaviourRegistry m_registry;
    std::unique_ptr<AnimatorStateMachine> m_animator;
};

using Log = std::vector<std::string>;

TEST_F(AnimatorStateMachineTest, StartsInTheDefaultStateAndEntersItOnTheFirstStep) {
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_TRUE(IsIn("Base.Idle"));
    // The state is known from the start, but its behaviours hear nothing until the first step.
    EXPECT_TRUE(m_log.empty());
    m_animator->Update(0.25f);
    EXPECT_EQ(m_log, Log{"enter Idle"});
    EXPECT_EQ(m_updates, Log{"Idle"});
    EXPECT_FLOAT_EQ(Time(), 0.25f);
}

TEST_F(AnimatorStateMachineTest, ATriggerFiresOneTransitionAndIsConsumed) {
    m_animator->Update(0.1f);
    m_animator->SetTrigger("OnHit");
    // Setting a trigger twice does not queue a second firing; it is simply set.
    m_animator->SetTrigger("OnHit");
    m_animator->Update(0.1f);
    // The order within a transition: the machine is entered first, then the state, then the
    // machine's recorder hears of that state, and the old state exits last.
    EXPECT_EQ(m_log,
              (Log{"enter Idle", "machine: machine-enter Tap", "enter Tap0", "machine: enter Tap0", "exit Idle"}));
    EXPECT_TRUE(IsIn("Tap0"));
    EXPECT_TRUE(IsIn("Base.Tap.Tap0"));
    // Taking the transition clears the trigger.
    EXPECT_FALSE(m_animator->GetBool("OnHit"));
    m_animator->Update(0.1f);
    EXPECT_EQ(m_log.size(), 5u);
    // Tap0 began at time 0 in the step that entered it, so this step alone counts: 0.1 s of 0.5 s
    // is 0.2.
    EXPECT_FLOAT_EQ(Time(), 0.2f);
}

TEST_F(AnimatorStateMachineTest, ATriggerThatNoTransitionTakesStaysSetUntilReset) {
    GoToTap();
    // The layer is already inside Tap, and the any-state transition to Tap has canTransitionToSelf
    // off, so nothing uses the trigger.
    m_animator->SetTrigger("OnHit");
    m_animator->Update(0.1f);
    EXPECT_TRUE(m_log.empty()) << "the any-state transition may not restart its own machine";
    EXPECT_TRUE(m_animator->GetBool("OnHit"));
    m_animator->ResetTrigger("OnHit");
    EXPECT_FALSE(m_animator->GetBool("OnHit"));
}

TEST_F(AnimatorStateMachineTest, AnExitTimeEndsTheStateAndAFixedDurationBlendsOut) {
    GoToTap();
    m_animator->Update(0.25f);
    // After 0.25 s Tap0 is at 0.5 of its 0.5 s clip, short of the exit time of 1.
    EXPECT_FALSE(m_animator->IsInTransition(0));
    m_animator->Update(0.25f);
    EXPECT_TRUE(m_animator->IsInTransition(0));
    EXPECT_TRUE(IsIn("Tap0")) << "during a transition the current state is the source";
    EXPECT_TRUE(m_animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    // The destination is entered when the blend begins; the source's exit follows when the blend
    // ends.
    EXPECT_EQ(m_log, Log{"enter Idle"});
    m_animator->Update(0.05f);
    EXPECT_TRUE(m_animator->IsInTransition(0));
    // Two steps of 0.05 s fill the fixed duration of 0.1 s.
    m_animator->Update(0.05f);
    EXPECT_FALSE(m_animator->IsInTransition(0));
    EXPECT_TRUE(IsIn("Idle"));
    // Idle ran along during the blend, so it stands at 0.1 and not at 0 when it becomes the
    // current state.
    EXPECT_FLOAT_EQ(Time(), 0.1f);
    // On the way out the state exits before its machine does, the mirror of the order on entry.
    EXPECT_EQ(m_log, (Log{"enter Idle", "exit Tap0", "machine: exit Tap0", "machine: machine-exit Tap"}));
    // Once the blend is over there is no next state to report.
    EXPECT_FALSE(m_animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
}

struct ExitTimeCase {
    std::string_view m_name;
    // The bool is set after this step, so the following one is the earliest that can see it.
    int m_setAfterStep;
    // The first step after which the layer is in Wave.
    int m_firesAtStep;
};

class AnimatorExitTimeTest : public AnimatorStateMachineTest, public testing::WithParamInterface<ExitTimeCase> {};

// Idle loops over 1 s and may go to Wave from half way through each pass on; steps are 0.1 s.
TEST_P(AnimatorExitTimeTest, TheExitPointComesRoundInEveryPass) {
    const ExitTimeCase& row = GetParam();
    int firedAt = -1;
    for (int step = 1; step <= 20 && firedAt < 0; ++step) {
        m_animator->Update(0.1f);
        // Looked at before the bool is set, so a result cannot come from a change made in the same
        // round.
        if (IsIn("Wave")) firedAt = step;
        if (step == row.m_setAfterStep) m_animator->SetBool("isWaving", true);
    }
    EXPECT_EQ(firedAt, row.m_firesAtStep);
}

// With steps of 0.1 s the exit point at 0.5 is reached at step 5. A bool set at 0.7 is past it and
// works at step 8. One set at 1.1 is early in the second pass and waits for 1.5, step 15.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorExitTimeTest,
                         testing::Values(ExitTimeCase{"SetBeforeTheExitPointWaitsForIt", 2, 5},
                                         ExitTimeCase{"SetPastTheExitPointFiresAtTheNextStep", 7, 8},
                                         ExitTimeCase{"SetEarlyInALaterPassWaitsForThatPassExitPoint", 11, 15}),
                         kRowName);

TEST_F(AnimatorStateMachineTest, ANormalisedDurationCountsPassesOfTheSource) {
    m_animator->SetBool("isDancing", true);
    m_animator->Update(0.1f);
    ASSERT_TRUE(IsIn("Dance"));
    m_animator->SetBool("isDancing", false);
    // This step starts the blend but does not count towards it, so the second of blending begins
    // with the next one.
    m_animator->Update(0.25f);
    ASSERT_TRUE(m_animator->IsInTransition(0));
    // Half a pass of the 2 s dance: 1 s.
    m_animator->Update(0.25f);
    m_animator->Update(0.25f);
    m_animator->Update(0.25f);
    // Three steps have passed, 0.75 s of the 1 s blend; the fourth completes it.
    EXPECT_TRUE(m_animator->IsInTransition(0));
    m_animator->Update(0.25f);
    EXPECT_FALSE(m_animator->IsInTransition(0));
    EXPECT_TRUE(IsIn("Idle"));
}

TEST_F(AnimatorStateMachineTest, ARunningTransitionIsNotInterrupted) {
    m_animator->SetBool("isDancing", true);
    m_animator->Update(0.1f);
    m_animator->SetBool("isDancing", false);
    // Starts the blend from Dance to Idle, which lasts 1 s.
    m_animator->Update(0.1f);
    m_animator->SetTrigger("OnHit");
    // Half way through the blend the trigger is set and has a matching any-state transition, yet
    // the blend goes on towards Idle.
    m_animator->Update(0.5f);
    EXPECT_TRUE(m_animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(m_animator->GetBool("OnHit"));
    // The blend reaches 1 s and ends, and the waiting trigger is taken within the same step.
    // TapAnimation is still at its default, so the machine picks Tap0.
    m_animator->Update(0.5f);
    EXPECT_TRUE(IsIn("Tap0")) << "the trigger waits and fires once the transition is over";
    EXPECT_FALSE(m_animator->GetBool("OnHit"));
}

TEST_F(AnimatorStateMachineTest, AnAnyStateTransitionAllowedToSelfRestartsItsDestination) {
    m_animator->Update(0.1f);
    m_animator->SetTrigger("OnEnd");
    m_animator->Update(0.1f);
    EXPECT_TRUE(m_animator->IsInTransition(0));
    // The offset of 0.25 places the destination a quarter into its clip as soon as the blend
    // begins.
    EXPECT_FLOAT_EQ(m_animator->GetNextAnimatorStateInfo(0).NormalizedTime(), 0.25f);
    m_animator->Update(0.2f);
    ASSERT_TRUE(IsIn("End"));
    m_log.clear();
    m_animator->SetTrigger("OnEnd");
    m_animator->Update(0.1f);
    m_animator->Update(0.2f);
    // The same state is entered for its new run before the old run exits, as in other transitions.
    EXPECT_EQ(m_log, (Log{"enter End", "exit End"}));
    EXPECT_TRUE(IsIn("End"));
    // The new run starts at the offset 0.25 and gains 0.2 s of the 2 s clip, 0.1, during the
    // blend.
    EXPECT_FLOAT_EQ(Time(), 0.35f);
}

TEST_F(AnimatorStateMachineTest, PlayLandsAtTheNextStepOnTheGivenNormalisedTime) {
    m_animator->Update(0.1f);
    m_animator->Play("End", 0, 0.5f);
    // Play leaves a request; the state changes at the next Update.
    EXPECT_TRUE(IsIn("Idle"));
    // A step of no time carries out the request without moving the playhead, so the exact start
    // time can be checked.
    m_animator->Update(0.0f);
    EXPECT_TRUE(IsIn("End"));
    EXPECT_FLOAT_EQ(Time(), 0.5f);
    // Play exits the old state before it enters the new one, the opposite of a transition's order.
    EXPECT_EQ(m_log, (Log{"enter Idle", "exit Idle", "enter End"}));
    m_animator->Play("End");
    m_animator->Update(0.2f);
    EXPECT_EQ(m_log.size(), 3u) << "playing the current state without a time changes nothing";
    // The clip runs on from 0.5 by 0.2 s of its 2 s: 0.6.
    EXPECT_FLOAT_EQ(Time(), 0.6f);
    // An explicit time restarts the state even though it is the current one, with an exit and a
    // new entry.
    m_animator->Play("End", -1, 0.0f);
    m_animator->Update(0.0f);
    EXPECT_EQ(m_log, (Log{"enter Idle", "exit Idle", "enter End", "exit End", "enter End"}));
    EXPECT_FLOAT_EQ(Time(), 0.0f);
}

TEST_F(AnimatorStateMachineTest, PlayDropsARunningTransition) {
    m_animator->SetBool("isDancing", true);
    m_animator->Update(0.1f);
    m_animator->SetBool("isDancing", false);
    m_animator->Update(0.1f);
    ASSERT_TRUE(m_animator->IsInTransition(0));
    m_log.clear();
    m_animator->Play("Tap1");
    m_animator->Update(0.0f);
    EXPECT_FALSE(m_animator->IsInTransition(0));
    EXPECT_TRUE(IsIn("Tap1"));
    // Both sides of the broken blend exit, the destination Idle first and the source Dance second.
    // Tap1 has no recorder of its own, so only the machine's recorder reports its entry.
    EXPECT_EQ(m_log, (Log{"exit Idle", "exit Dance", "machine: machine-enter Tap", "machine: enter Tap1"}));
}

TEST_F(AnimatorStateMachineTest, PlayOfAStateThatDoesNotExistWarns) {
    // Made before the call, so that the warning is captured wherever it arises, in Play or in the
    // step.
    LogCapture capture;
    m_animator->Play("Sleep");
    m_animator->Update(0.1f);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Animator \"Pimbo\": Play: there is no state with id"));
}

TEST_F(AnimatorStateMachineTest, RebindReturnsToTheDefaultsAndTheEntryState) {
    m_animator->SetBool("isDancing", true);
    m_animator->SetInteger("Zombie", 3);
    m_animator->SetFloat("Speed", 2.0f);
    m_animator->Update(0.1f);
    ASSERT_TRUE(IsIn("Dance"));
    m_log.clear();
    // Called between steps, so it works at once: the checks below pass without an Update.
    m_animator->Rebind();
    EXPECT_FALSE(m_animator->GetBool("isDancing"));
    EXPECT_EQ(m_animator->GetInteger("Zombie"), 0);
    // Speed returns to the 1 given in the controller, not to zero.
    EXPECT_FLOAT_EQ(m_animator->GetFloat("Speed"), 1.0f);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    EXPECT_TRUE(m_log.empty()) << "the state it left hears no exit";
    m_animator->Update(0.1f);
    // The entry state counts as not yet entered, so its behaviours hear the entry at the next
    // step.
    EXPECT_EQ(m_log, Log{"enter Idle"});
}

TEST_F(AnimatorStateMachineTest, RebindAndPlayFromABehaviourWaitUntilTheStepIsOver) {
    // Entering Idle asks for End, and entering Dance asks for a rebind. Both happen within the
    // first step, as the bool leads from Idle to Dance at once.
    m_reaction = [](AnimatorStateMachine& a_animator, const std::string& a_event) {
        if (a_event == "enter Dance") a_animator.Rebind();
        if (a_event == "enter Idle") a_animator.Play("End");
    };
    m_animator->SetBool("isDancing", true);
    m_animator->Update(0.1f);
    EXPECT_EQ(m_log, (Log{"enter Idle", "enter Dance", "exit Idle"})) << "the Play waits for the next step";
    // Dance still gets its update, so the rebind has not pulled the state away under the running
    // step.
    EXPECT_EQ(m_updates, Log{"Dance"}) << "the step finished before the rebind";
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_FALSE(m_animator->GetBool("isDancing"));
    m_animator->Update(0.1f);
    // This step enters Idle afresh and asks for End once more, which therefore waits for another
    // step.
    EXPECT_TRUE(IsIn("Idle")) << "the rebind dropped the Play asked for before it";
    m_animator->Update(0.1f);
    EXPECT_TRUE(IsIn("End")) << "the Play asked for on entering Idle again lands at the step after";
}

TEST_F(AnimatorStateMachineTest, AMachineHearsItsEntryBeforeItsEntriesPickTheState) {
    m_reaction = [](AnimatorStateMachine& a_animator, const std::string& a_event) {
        // The machine's entry condition is tested after this callback, so the value set here
        // steers the choice to Tap1 instead of the default Tap0.
        if (a_event == "machine: machine-enter Tap") a_animator.SetInteger("TapAnimation", 1);
    };
    m_animator->Update(0.1f);
    m_animator->SetTrigger("OnHit");
    m_animator->Update(0.1f);
    EXPECT_TRUE(IsIn("Tap1"));
    EXPECT_TRUE(IsIn("Base.Tap.Tap1"));
}

TEST_F(AnimatorStateMachineTest, TheAnimatorSpeedAndTheSpeedParameterScaleTheStep) {
    m_animator->SetSpeed(2.0f);
    m_animator->SetFloat("Speed", 0.5f);
    m_animator->Update(0.25f);
    // The two factors multiply: 0.25 s x 2 x 0.5 = 0.25 s of the 1 s clip.
    EXPECT_FLOAT_EQ(Time(), 0.25f);
    // The state info reports the parameter's factor alone, without the animator's overall speed.
    EXPECT_FLOAT_EQ(m_animator->GetCurrentAnimatorStateInfo(0).SpeedMultiplier(), 0.5f);
}

TEST_F(AnimatorStateMachineTest, AnotherControllerStartsOverOnceTheStepIsOver) {
    m_reaction = [](AnimatorStateMachine& a_animator, const std::string& a_event) {
        // Dropping the controller from a callback would destroy the behaviour that is just
        // running, so the change has to wait for the end of the step.
        if (a_event == "enter Dance") a_animator.SetController(nullptr);
    };
    m_animator->SetBool("isDancing", true);
    m_animator->Update(0.1f);
    EXPECT_EQ(m_updates, Log{"Dance"}) << "the behaviours lived to the end of the step";
    EXPECT_EQ(m_animator->Controller(), nullptr);
    EXPECT_EQ(m_animator->LayerCount(), 0);
    LogCapture capture;
    m_animator->SetTrigger("OnHit");
    // Without a controller an Update has nothing to move and must simply return.
    m_animator->Update(0.1f);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "Animator: SetTrigger: it has no controller; the call does nothing."));
    m_animator->SetController(AnimatorController::Parse(kController));
    m_animator->Update(0.1f);
    EXPECT_TRUE(IsIn("Idle"));
    // Parameters start from the new controller's defaults, so the bool set earlier does not lead
    // to Dance again.
    EXPECT_FALSE(m_animator->GetBool("isDancing"));
}

TEST_F(AnimatorStateMachineTest, ParametersOfAnotherTypeOrNoneWarnAndChangeNothing) {
    LogCapture capture;
    m_animator->SetInteger("isDancing", 1);
    EXPECT_FALSE(m_animator->GetBool("isDancing"));
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning,
                         "Animator \"Pimbo\": SetInteger: parameter \"isDancing\" is a bool; the call does nothing."));
    m_animator->SetFloat("Nope", 1.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "SetFloat: there is no parameter \"Nope\""));
    // Looked up by hash, the name is not known, so the warning speaks of an id; the call returns
    // 0.
    EXPECT_EQ(m_animator->GetInteger(AnimatorHash("Nope")), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "GetInteger: there is no parameter with id"));
    m_animator->SetBool(AnimatorStateMachine::StringToHash("OnHit"), true);
    EXPECT_TRUE(m_animator->GetBool("OnHit")) << "bools reach triggers";
    // It does not work the other way round: SetTrigger leaves a bool as it was.
    m_animator->SetTrigger("isDancing");
    EXPECT_FALSE(m_animator->GetBool("isDancing"));
}

TEST_F(AnimatorStateMachineTest, TheEventsOfAStateClipReachTheSink) {
    EventRecorder events;
    m_animator->SetEventSink(&events);
    m_animator->SetBool("isWaving", true);
    // Idle reaches the exit time of 0.5 in this step and the bool is set, so Wave begins at time
    // 0.
    m_animator->Update(0.5f);
    ASSERT_TRUE(IsIn("Wave"));
    m_animator->Update(0.4f);
    // Wave is at 0.4 s, still before its event at 0.5.
    EXPECT_TRUE(events.m_names.empty());
    m_animator->Update(0.2f);
    EXPECT_EQ(events.m_names, Log{"Wave"});
    // Wave passes its end at 1 s and is left for Idle, without a second event on the way.
    m_animator->Update(0.5f);
    EXPECT_EQ(events.m_names, Log{"Wave"});
}

TEST_F(AnimatorStateMachineTest, FindsItsBehavioursByType) {
    EXPECT_NE(m_animator->GetBehaviour<Recorder>(), nullptr);
    // A type that none of the behaviours has gives null, so callers must check the result.
    EXPECT_EQ(m_animator->GetBehaviour<EventRecorder>(), nullptr);
}

TEST(AnimatorStateMachineMakingTest, ABehaviourNobodyRegisteredIsAnError) {
    const AnimatorBehaviourRegistry empty;
    try {
        // The behaviours are made in the constructor, so a missing registration shows here and not
        // at the first entry of the state.
        AnimatorStateMachine animator(AnimatorController::Parse(kController), empty);
        FAIL() << "made an animator without its behaviours";
    } catch (const AnimatorControllerError& error) {
        // The message names both the state and the behaviour, which is what someone needs to find
        // the absent registration.
        EXPECT_NE(std::string(error.what()).find("state \"Idle\": no state behaviour is registered as \"Recorder\""),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace engine
