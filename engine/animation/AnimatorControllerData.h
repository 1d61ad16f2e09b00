#pragma once
// An animator controller as data, the way the editor saved it: parameters, layers, states, sub-state
// machines and transitions, by name. AnimatorController::Build checks it and turns it into the indexed
// form the animators run.
//
//   const auto data = engine::json::FromJson<engine::AnimatorControllerData>(engine::json::Parse(text));
//   const auto controller = engine::AnimatorController::Build(data);
//
// Plain copyable records; enumerations travel as integers (the values are listed with each type).
// Everything a field may name (a destination, a parameter, a machine) is resolved by Build.

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/json/FieldList.h"

namespace engine {

// Float 0, Int 1, Bool 2, Trigger 3.
enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameterData {
    std::string name{};
    AnimatorParameterType type{AnimatorParameterType::Float};
    float defaultFloat{};
    int defaultInt{};
    bool defaultBool{};

    static constexpr auto Fields() {
        return json::FieldList(json::Field("name", &AnimatorParameterData::name),
                               json::Field("type", &AnimatorParameterData::type),
                               json::Field("defaultFloat", &AnimatorParameterData::defaultFloat),
                               json::Field("defaultInt", &AnimatorParameterData::defaultInt),
                               json::Field("defaultBool", &AnimatorParameterData::defaultBool));
    }
    bool operator==(const AnimatorParameterData&) const = default;
};

// If 0 and IfNot 1 test bools and triggers; Greater 2, Less 3, Equals 4 and NotEqual 5 compare an int
// or a float with the threshold.
enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorConditionData {
    AnimatorConditionMode mode{AnimatorConditionMode::If};
    std::string parameter{};
    float threshold{};

    static constexpr auto Fields() {
        return json::FieldList(json::Field("mode", &AnimatorConditionData::mode),
                               json::Field("parameter", &AnimatorConditionData::parameter),
                               json::Field("threshold", &AnimatorConditionData::threshold));
    }
    bool operator==(const AnimatorConditionData&) const = default;
};

// A transition out of a state, or out of any state of its layer. It fires when all its conditions hold
// and, with an exit time, when the source state's normalised time has passed that point (in every
// pass for an exit time below 1). The duration is in seconds when fixed, otherwise in passes of the
// source state; the destination starts at the normalised offset. The destination names a state or a
// sub-state machine of the layer.
struct AnimatorTransitionData {
    std::string destination{};
    std::vector<AnimatorConditionData> conditions{};
    bool hasExitTime{};
    float exitTime{0.75f};
    bool hasFixedDuration{true};
    float duration{0.25f};
    float offset{};
    // For any-state transitions: whether one may restart the state the layer is already in.
    bool canTransitionToSelf{true};

    static constexpr auto Fields() {
        return json::FieldList(json::Field("destination", &AnimatorTransitionData::destination),
                               json::Field("conditions", &AnimatorTransitionData::conditions),
                               json::Field("hasExitTime", &AnimatorTransitionData::hasExitTime),
                               json::Field("exitTime", &AnimatorTransitionData::exitTime),
                               json::Field("hasFixedDuration", &AnimatorTransitionData::hasFixedDuration),
                               json::Field("duration", &AnimatorTransitionData::duration),
                               json::Field("offset", &AnimatorTransitionData::offset),
                               json::Field("canTransitionToSelf", &AnimatorTransitionData::canTransitionToSelf));
    }
    bool operator==(const AnimatorTransitionData&) const = default;
};

// A state: the clip it plays stands in as its length, loop flag and events. Its speed is multiplied by
// the float parameter `speedParameter` when one is named. `machine` names the sub-state machine it
// belongs to, "" for the layer itself. `behaviours` name state behaviours registered with the engine.
struct AnimatorStateData {
    std::string name{};
    std::string machine{};
    float length{1.0f};
    float speed{1.0f};
    std::string speedParameter{};
    bool loop{};
    std::vector<std::string> behaviours{};
    std::vector<AnimationEvent> events{};
    std::vector<AnimatorTransitionData> transitions{};

    static constexpr auto Fields() {
        return json::FieldList(
            json::Field("name", &AnimatorStateData::name), json::Field("machine", &AnimatorStateData::machine),
            json::Field("length", &AnimatorStateData::length), json::Field("speed", &AnimatorStateData::speed),
            json::Field("speedParameter", &AnimatorStateData::speedParameter),
            json::Field("loop", &AnimatorStateData::loop), json::Field("behaviours", &AnimatorStateData::behaviours),
            json::Field("events", &AnimatorStateData::events),
            json::Field("transitions", &AnimatorStateData::transitions));
    }
    bool operator==(const AnimatorStateData&) const = default;
};

// One way into a sub-state machine: the first entry whose conditions hold picks the state the machine
// starts in; with none, the machine's default state.
struct AnimatorEntryData {
    std::string destination{};
    std::vector<AnimatorConditionData> conditions{};

    static constexpr auto Fields() {
        return json::FieldList(json::Field("destination", &AnimatorEntryData::destination),
                               json::Field("conditions", &AnimatorEntryData::conditions));
    }
    bool operator==(const AnimatorEntryData&) const = default;
};

// A sub-state machine: a named group of states of one layer (one level deep). Its behaviours hear
// every state of the group, and also when the layer moves into or out of the group.
struct AnimatorMachineData {
    std::string name{};
    std::string defaultState{};
    std::vector<std::string> behaviours{};
    std::vector<AnimatorEntryData> entries{};

    static constexpr auto Fields() {
        return json::FieldList(json::Field("name", &AnimatorMachineData::name),
                               json::Field("defaultState", &AnimatorMachineData::defaultState),
                               json::Field("behaviours", &AnimatorMachineData::behaviours),
                               json::Field("entries", &AnimatorMachineData::entries));
    }
    bool operator==(const AnimatorMachineData&) const = default;
};

// A layer runs its own state machine over the shared parameters. The default state names a state or a
// sub-state machine; "" means the first state.
struct AnimatorLayerData {
    std::string name{};
    float weight{1.0f};
    std::string defaultState{};
    std::vector<AnimatorStateData> states{};
    std::vector<AnimatorMachineData> machines{};
    std::vector<AnimatorTransitionData> anyStateTransitions{};

    static constexpr auto Fields() {
        return json::FieldList(
            json::Field("name", &AnimatorLayerData::name), json::Field("weight", &AnimatorLayerData::weight),
            json::Field("defaultState", &AnimatorLayerData::defaultState),
            json::Field("states", &AnimatorLayerData::states), json::Field("machines", &AnimatorLayerData::machines),
            json::Field("anyStateTransitions", &AnimatorLayerData::anyStateTransitions));
    }
    bool operator==(const AnimatorLayerData&) const = default;
};

struct AnimatorControllerData {
    std::string name{};
    std::vector<AnimatorParameterData> parameters{};
    std::vector<AnimatorLayerData> layers{};

    static constexpr auto Fields() {
        return json::FieldList(json::Field("name", &AnimatorControllerData::name),
                               json::Field("parameters", &AnimatorControllerData::parameters),
                               json::Field("layers", &AnimatorControllerData::layers));
    }
    bool operator==(const AnimatorControllerData&) const = default;
};

} // namespace engine
