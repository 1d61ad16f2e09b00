/*
 * Checks how controller data becomes the resolved form that the animator runs, with names turned
 * into indices and hashes. One valid controller serves as the base for both the successful build
 * and a table of errors. Each error row damages that data in a single place, builds it and looks
 * for a fragment of the message. Parse goes through the same model from JSON text and reports text
 * it cannot decode with the same error type.
 */
#include "engine/animation/AnimatorController.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/animation/AnimatorHash.h"

namespace engine {
namespace {

// Gives each table row a readable test name, which GoogleTest wants unique and free of spaces.
constexpr auto kRowName = [](const auto& a_info) { return std::string(a_info.param.m_name); };

// A controller that builds; each error row breaks one thing of it.
AnimatorControllerData ValidController() {
    AnimatorControllerData data;
    data.name = "Pimbo";
    // The order fixes the indices that lookups return: OnHit is 0, Zombie 1 and Speed 2.
    data.parameters = {{.name = "OnHit", .type = AnimatorParameterType::Trigger},
                       {.name = "Zombie", .type = AnimatorParameterType::Int},
                       {.name = "Speed", .type = AnimatorParameterType::Float, .defaultFloat = 1.0f}};
    AnimatorLayerData layer;
    layer.name = "Base";
    AnimatorStateData idle;
    idle.name = "Idle";
    idle.loop = true;
    // A state may take its speed from a parameter only if that is a float, which a row below
    // breaks by naming Zombie.
    idle.speedParameter = "Speed";
    idle.transitions = {
        {.destination = "Tap", .conditions = {{.mode = AnimatorConditionMode::If, .parameter = "OnHit"}}}};
    AnimatorStateData tap;
    tap.name = "Tap";
    // Putting the state in a machine adds the machine to its path: "Base.TapMachine.Tap".
    tap.machine = "TapMachine";
    // An exit time alone is enough; a transition needs a condition or an exit time, so clearing
    // hasExitTime here makes it invalid.
    tap.transitions = {{.destination = "Idle", .hasExitTime = true, .exitTime = 1.0f}};
    // Idle is state 0 and Tap state 1; the error rows and the index checks rely on this order.
    layer.states = {idle, tap};
    // No default state is named, so the machine falls back on the first state it holds, which is
    // Tap.
    layer.machines = {{.name = "TapMachine"}};
    // This destination names a machine and not a state, so that both kinds are resolved.
    layer.anyStateTransitions = {
        {.destination = "TapMachine",
         .conditions = {{.mode = AnimatorConditionMode::Greater, .parameter = "Zombie", .threshold = 1.0f}}}};
    data.layers = {layer};
    return data;
}

TEST(AnimatorControllerTest, ResolvesNamesToIndicesAndHashes) {
    const auto controller = AnimatorController::Build(ValidController());
    ASSERT_EQ(controller->Layers().size(), 1u);
    const AnimatorController::Layer& layer = controller->Layers()[0];
    // The layer names no default state either, and its first state stands in.
    EXPECT_EQ(layer.m_default.m_state, 0);
    const AnimatorController::State& tap = layer.m_states[1];
    EXPECT_EQ(tap.m_machine, 0);
    EXPECT_EQ(tap.m_fullPathHash, AnimatorHash("Base.TapMachine.Tap"));
    EXPECT_EQ(layer.m_states[0].m_transitions[0].m_destination.m_state, 1);
    // A destination that is a machine fills m_machine, where the transition from Idle to Tap
    // filled m_state.
    EXPECT_EQ(layer.m_anyStateTransitions[0].m_destination.m_machine, 0);
    // The index counts within the layer's states, not within the machine: Tap is 1 although it is
    // the machine's single state.
    EXPECT_EQ(layer.m_machines[0].m_defaultState, 1);
    EXPECT_EQ(controller->FindState(0, AnimatorHash("Base.Idle")), 0);
    EXPECT_EQ(controller->FindParameter(AnimatorHash("Speed")), 2);
    EXPECT_EQ(controller->FindLayer("Base"), 0);
    // An unknown name is no error in a lookup; it gives -1, which callers must test before using
    // it as an index.
    EXPECT_EQ(controller->FindLayer("Other"), -1);
}

TEST(AnimatorControllerTest, ParsesTheJsonForm) {
    const auto controller = AnimatorController::Parse(R"({"name":"Box","parameters":[{"name":"mix","type":2}],
        "layers":[{"name":"Base","defaultState":"Idle","states":[
            {"name":"Idle","length":2,"loop":true,"transitions":[{"destination":"Mix","conditions":[{"mode":0,"parameter":"mix"}]}]},
            {"name":"Mix","length":0.5,"events":[{"time":0.25,"functionName":"Shake"}]}]}]})");
    const AnimatorController::Layer& layer = controller->Layers()[0];
    EXPECT_EQ(controller->Name(), "Box");
    // The JSON carries enums as numbers; type 2 is read as Bool.
    EXPECT_EQ(controller->Parameters()[0].m_type, AnimatorParameterType::Bool);
    EXPECT_FLOAT_EQ(layer.m_states[0].m_length, 2.0f);
    EXPECT_TRUE(layer.m_states[0].m_loop);
    // ASSERT rather than EXPECT, because the next line indexes the list and would read past the
    // end if it were empty.
    ASSERT_EQ(layer.m_states[1].m_events.size(), 1u);
    EXPECT_EQ(layer.m_states[1].m_events[0].functionName, "Shake");
}

TEST(AnimatorControllerTest, TextThatDoesNotDecodeIsAControllerError) {
    // This text is well-formed JSON with a number where a list belongs, while the next one is not
    // JSON at all. Callers need to catch just one error type for both.
    EXPECT_THROW((void)AnimatorController::Parse("{\"layers\": 3}"), AnimatorControllerError);
    EXPECT_THROW((void)AnimatorController::Parse("not json"), AnimatorControllerError);
}

struct BrokenCase {
    std::string_view m_name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they receive
    // the data and edit it in place.
    void (*m_break)(AnimatorControllerData&);
    // A fragment of the expected text. Some rows include the path to the faulty place, others just
    // the problem.
    std::string_view m_message;
};

class AnimatorControllerErrorTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(AnimatorControllerErrorTest, NamesThePlaceAndTheProblem) {
    AnimatorControllerData data = ValidController();
    GetParam().m_break(data);
    try {
        (void)AnimatorController::Build(data);
        // Reached only if Build accepted the data; without it a missing error would pass
        // unnoticed.
        FAIL() << "built a broken controller";
    } catch (const AnimatorControllerError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().m_message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorControllerErrorTest,
    testing::Values(
        BrokenCase{"NoLayer", [](AnimatorControllerData& a_data) { a_data.layers.clear(); },
                   "animator controller \"Pimbo\": it has no layer"},
        BrokenCase{
            "UnknownDestination",
            [](AnimatorControllerData& a_data) { a_data.layers[0].states[0].transitions[0].destination = "Tapp"; },
            "layer \"Base\": state \"Idle\": transition 0: no state or machine \"Tapp\""},
        BrokenCase{"UnknownConditionParameter",
                   [](AnimatorControllerData& a_data) {
                       // The name is absent from the parameters, so the lookup fails before the
                       // condition's type could matter.
                       a_data.layers[0].states[0].transitions[0].conditions[0].parameter = "OnHat";
                   },
                   "state \"Idle\": transition 0: no parameter \"OnHat\""},
        BrokenCase{"ComparisonOnATrigger",
                   [](AnimatorControllerData& a_data) {
                       // Greater compares with a threshold, and a trigger has no number to
                       // compare.
                       a_data.layers[0].states[0].transitions[0].conditions[0].mode = AnimatorConditionMode::Greater;
                   },
                   "the condition on \"OnHit\" does not fit the parameter's type"},
        BrokenCase{"IfOnAnInt",
                   [](AnimatorControllerData& a_data) {
                       // The reverse mismatch: If asks for something that is set or not set, and
                       // Zombie is an integer.
                       a_data.layers[0].anyStateTransitions[0].conditions[0].mode = AnimatorConditionMode::If;
                   },
                   "any-state transition 0: the condition on \"Zombie\" does not fit"},
        BrokenCase{
            "NeitherConditionNorExitTime",
            [](AnimatorControllerData& a_data) { a_data.layers[0].states[1].transitions[0].hasExitTime = false; },
            "state \"Tap\": transition 0: it has neither a condition nor an exit time"},
        BrokenCase{"NegativeDuration",
                   [](AnimatorControllerData& a_data) { a_data.layers[0].states[1].transitions[0].duration = -1.0f; },
                   "the duration must not be negative"},
        BrokenCase{"DuplicateState", [](AnimatorControllerData& a_data) { a_data.layers[0].states[1].name = "Idle"; },
                   "state \"Idle\": the name is used twice"},
        BrokenCase{"StateNamedLikeAMachine",
                   [](AnimatorControllerData& a_data) { a_data.layers[0].states[1].name = "TapMachine"; },
                   "the name is used twice"},
        BrokenCase{"ZeroLength", [](AnimatorControllerData& a_data) { a_data.layers[0].states[0].length = 0.0f; },
                   "state \"Idle\": the length must be a positive number of seconds"},
        BrokenCase{"EventOutsideTheClip",
                   [](AnimatorControllerData& a_data) {
                       // Idle states no length here and keeps its default one, and an event at 2 s
                       // lies beyond that.
                       a_data.layers[0].states[0].events = {{.time = 2.0f, .functionName = "Bite"}};
                   },
                   "event 0: its time lies outside the clip"},
        BrokenCase{"SpeedParameterOfAnotherType",
                   [](AnimatorControllerData& a_data) { a_data.layers[0].states[0].speedParameter = "Zombie"; },
                   "the speed parameter \"Zombie\" is not a float parameter"},
        BrokenCase{"UnknownMachine", [](AnimatorControllerData& a_data) { a_data.layers[0].states[1].machine = "Tap"; },
                   "state \"Tap\": no machine \"Tap\""},
        BrokenCase{"EmptyMachine",
                   [](AnimatorControllerData& a_data) { a_data.layers[0].machines.push_back({.name = "Dance"}); },
                   "machine \"Dance\": it holds no state"},
        BrokenCase{
            "EntryOutsideItsMachine",
            [](AnimatorControllerData& a_data) { a_data.layers[0].machines[0].entries = {{.destination = "Idle"}}; },
            "machine \"TapMachine\": entry 0: \"Idle\" is not a state of this machine"},
        BrokenCase{"UnknownDefaultState",
                   [](AnimatorControllerData& a_data) { a_data.layers[0].defaultState = "Sleep"; },
                   "default state: no state or machine \"Sleep\""},
        BrokenCase{"DuplicateParameter",
                   [](AnimatorControllerData& a_data) { a_data.parameters.push_back({.name = "Zombie"}); },
                   "parameter \"Zombie\": the name is used twice"}),
    kRowName);

} // namespace
} // namespace engine
