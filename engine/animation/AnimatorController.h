#pragma once
// A checked animator controller, with every name resolved to an index: what the animators run.
//
//   const std::shared_ptr<const engine::AnimatorController> controller =
//       engine::AnimatorController::Parse(jsonText);        // or Build(data)
//   engine::AnimatorStateMachine animator(controller);
//
// Build refuses a controller that could not run as written and throws AnimatorControllerError naming
// the controller, the layer, the state and the field: an unknown destination, parameter or machine, a
// condition that does not fit its parameter's type, a transition with neither conditions nor an exit
// time, a duplicate name, a length that is not a positive number. Immutable once built, so any number of
// animators share one through std::shared_ptr<const AnimatorController>; any thread may read it.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerData.h"

namespace engine {

class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AnimatorController {
public:
    struct Parameter {
        std::string m_name;
        int m_hash{};
        AnimatorParameterType m_type{AnimatorParameterType::Float};
        float m_defaultFloat{};
        int m_defaultInt{};
        bool m_defaultBool{};
    };
    struct Condition {
        AnimatorConditionMode m_mode{AnimatorConditionMode::If};
        int m_parameter{-1};
        float m_threshold{};
    };
    // Where a transition leads: a state, or a sub-state machine whose entries pick the state.
    struct Target {
        int m_state{-1};
        int m_machine{-1};
    };
    struct Transition {
        Target m_destination;
        std::vector<Condition> m_conditions;
        bool m_hasExitTime{};
        float m_exitTime{};
        bool m_hasFixedDuration{true};
        float m_duration{};
        float m_offset{};
        bool m_canTransitionToSelf{true};
    };
    struct Entry {
        int m_state{-1};
        std::vector<Condition> m_conditions;
    };
    struct State {
        std::string m_name;
        int m_shortNameHash{};
        // Of "Layer.State", or "Layer.Machine.State" inside a sub-state machine.
        int m_fullPathHash{};
        int m_machine{-1};
        float m_length{1.0f};
        float m_speed{1.0f};
        int m_speedParameter{-1};
        bool m_loop{};
        std::vector<std::string> m_behaviours;
        std::vector<AnimationEvent> m_events;
        std::vector<Transition> m_transitions;
    };
    struct Machine {
        std::string m_name;
        int m_hash{};
        int m_defaultState{-1};
        std::vector<std::string> m_behaviours;
        std::vector<Entry> m_entries;
    };
    struct Layer {
        std::string m_name;
        float m_weight{1.0f};
        Target m_default;
        std::vector<State> m_states;
        std::vector<Machine> m_machines;
        std::vector<Transition> m_anyStateTransitions;
    };

    // Construction.
    // The pointer is not to const so that asset loaders can hand it out as any asset; the controller
    // itself offers nothing that changes it.
    [[nodiscard]] static std::shared_ptr<AnimatorController> Build(const AnimatorControllerData& a_data);
    // JSON text of an AnimatorControllerData; text that does not decode throws AnimatorControllerError too.
    [[nodiscard]] static std::shared_ptr<AnimatorController> Parse(std::string_view a_json);
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    // Contents.
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::vector<Parameter>& Parameters() const { return m_parameters; }
    [[nodiscard]] const std::vector<Layer>& Layers() const { return m_layers; }

    // Look-ups by AnimatorHash; -1 when there is none. A state is found by its short or its full name.
    [[nodiscard]] int FindParameter(int a_hash) const;
    [[nodiscard]] int FindLayer(std::string_view a_name) const;
    [[nodiscard]] int FindState(int a_layer, int a_hash) const;

private:
    friend class AnimatorControllerBuilder;
    AnimatorController() = default;

    std::string m_name;
    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
};

} // namespace engine
