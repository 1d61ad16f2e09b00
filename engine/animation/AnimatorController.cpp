/*
 * Turns controller data into an AnimatorController whose states, machines and parameters refer to
 * each other by index. Parse decodes JSON and hands the result to Build, which runs a builder for
 * that one call. The builder does the parameters first, because speeds and conditions look them
 * up, and then each layer in turn. Within a layer it adds all machines and states before it
 * resolves entries, transitions and defaults. The first problem throws, so a caller never receives
 * a half-built controller. The Find methods are linear searches that the builder also uses on the
 * part built so far.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <utility>

#include "engine/animation/AnimatorHash.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

bool IsFinite(float a_value) {
    return std::isfinite(a_value);
}

// If and IfNot belong to Bool and Trigger, the other modes to the other types. If on a Trigger
// compares true with true and fits; If on a Float compares false with true and is refused.
bool FitsParameter(AnimatorConditionMode a_mode, AnimatorParameterType a_type) {
    const bool switchLike = a_type == AnimatorParameterType::Bool || a_type == AnimatorParameterType::Trigger;
    const bool testsSwitch = a_mode == AnimatorConditionMode::If || a_mode == AnimatorConditionMode::IfNot;
    return switchLike == testsSwitch;
}

} // namespace

// Builds one controller, keeping the place it is reading so that every error names it.
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(const AnimatorControllerData& a_data) : m_data(a_data) {}

    std::shared_ptr<AnimatorController> Build() {
        // std::make_shared could not reach the private constructor, which this class may call as a
        // friend. The shared_ptr owns the object from here on, so a throw from any later step
        // frees it.
        auto controller = std::shared_ptr<AnimatorController>(new AnimatorController());
        m_controller = controller.get();
        m_controller->m_name = m_data.name;
        BuildParameters();
        if (m_data.layers.empty()) Fail("it has no layer");
        for (const AnimatorLayerData& layer : m_data.layers)
            BuildLayer(layer);
        return controller;
    }

private:
    // Goes from the outside in: a bad speed gives `animator controller "A": layer "Base": state
    // "Run": the speed is not a number`. Since it never returns, code after a failed check may
    // rely on what was checked.
    [[noreturn]] void Fail(const std::string& a_problem) const {
        std::string where = "animator controller \"" + m_data.name + "\"";
        if (m_layer != nullptr) where += ": layer \"" + m_layer->name + "\"";
        if (!m_place.empty()) where += ": " + m_place;
        throw AnimatorControllerError(where + ": " + a_problem);
    }

    void BuildParameters() {
        for (const AnimatorParameterData& data : m_data.parameters) {
            m_place = "parameter \"" + data.name + "\"";
            if (data.name.empty()) Fail("a parameter has no name");
            const int hash = AnimatorHash(data.name);
            // Compared by hash, so two different names with the same hash are refused too; a hash
            // therefore finds one parameter at most.
            if (m_controller->FindParameter(hash) >= 0) Fail("the name is used twice");
            if (!IsFinite(data.defaultFloat)) Fail("the default float is not a number");
            m_controller->m_parameters.push_back(
                {data.name, hash, data.type, data.defaultFloat, data.defaultInt, data.defaultBool});
        }
        // Without this, an error about missing layers would still name the last parameter.
        m_place.clear();
    }

    void BuildLayer(const AnimatorLayerData& a_data) {
        // Set before the checks, so that their errors already name this layer.
        m_layer = &a_data;
        m_place.clear();
        if (a_data.name.empty()) Fail("a layer has no name");
        // Must run before the layer is appended below, or the layer would find itself.
        if (m_controller->FindLayer(a_data.name) >= 0) Fail("the name is used twice");
        if (!IsFinite(a_data.weight)) Fail("the weight is not a number");
        if (a_data.states.empty()) Fail("it has no state");
        AnimatorController::Layer& layer = m_controller->m_layers.emplace_back();
        layer.m_name = a_data.name;
        layer.m_weight = a_data.weight;
        // Points into m_layers, where the next layer's emplace_back may move the elements. Each
        // call sets it anew before using it.
        m_built = &layer;
        // Names first, so that transitions may lead to states and machines listed after them.
        for (const AnimatorMachineData& machine : a_data.machines)
            AddMachine(machine);
        for (const AnimatorStateData& state : a_data.states)
            AddState(state);
        // AddMachine appended one machine for each item in order, so the same index fits both
        // lists. This waits for the states because entries and default states refer to them.
        for (std::size_t index = 0; index < a_data.machines.size(); ++index)
            FinishMachine(a_data.machines[index], layer.m_machines[index]);
        for (std::size_t index = 0; index < a_data.states.size(); ++index) {
            const AnimatorStateData& data = a_data.states[index];
            m_place = "state \"" + data.name + "\"";
            for (std::size_t transition = 0; transition < data.transitions.size(); ++transition)
                layer.m_states[index].m_transitions.push_back(
                    BuildTransition(data.transitions[transition], "transition " + std::to_string(transition)));
        }
        for (std::size_t transition = 0; transition < a_data.anyStateTransitions.size(); ++transition) {
            m_place = "any-state transition " + std::to_string(transition);
            // The place already names the transition, so no further location is passed.
            layer.m_anyStateTransitions.push_back(BuildTransition(a_data.anyStateTransitions[transition], {}));
        }
        m_place = "default state";
        // Without a named default the layer starts in its first state, which exists because an
        // empty state list was refused above. A named default may also be a machine.
        layer.m_default =
            a_data.defaultState.empty() ? AnimatorController::Target{0, -1} : Resolve(a_data.defaultState);
    }

    void AddMachine(const AnimatorMachineData& a_data) {
        m_place = "machine \"" + a_data.name + "\"";
        if (a_data.name.empty()) Fail("a machine has no name");
        // States and machines share one set of names within a layer, since a destination gives
        // only a name and may mean either.
        CheckNameIsNew(a_data.name);
        CheckBehaviours(a_data.behaviours);
        // The default state stays -1 and the entries stay empty until FinishMachine fills them in.
        m_built->m_machines.push_back({a_data.name, AnimatorHash(a_data.name), -1, a_data.behaviours, {}});
    }

    void AddState(const AnimatorStateData& a_data) {
        m_place = "state \"" + a_data.name + "\"";
        if (a_data.name.empty()) Fail("a state has no name");
        CheckNameIsNew(a_data.name);
        const std::string problem = AnimationClipProblem(a_data.length, a_data.events);
        if (!problem.empty()) Fail(problem);
        if (!IsFinite(a_data.speed)) Fail("the speed is not a number");
        CheckBehaviours(a_data.behaviours);
        AnimatorController::State state;
        state.m_name = a_data.name;
        state.m_shortNameHash = AnimatorHash(a_data.name);
        // State "Hit" in machine "Combat" of layer "Base" is hashed as "Base.Combat.Hit", and
        // outside any machine as "Base.Hit".
        std::string path = m_built->m_name + ".";
        if (!a_data.machine.empty()) {
            state.m_machine = FindMachine(a_data.machine);
            if (state.m_machine < 0) Fail("no machine \"" + a_data.machine + "\"");
            path += a_data.machine + ".";
        }
        state.m_fullPathHash = AnimatorHash(path + a_data.name);
        state.m_length = a_data.length;
        state.m_speed = a_data.speed;
        if (!a_data.speedParameter.empty()) {
            state.m_speedParameter = m_controller->FindParameter(AnimatorHash(a_data.speedParameter));
            // The test for a negative index comes first, so that -1 is never used to index the
            // parameters.
            if (state.m_speedParameter < 0 ||
                m_controller->m_parameters[state.m_speedParameter].m_type != AnimatorParameterType::Float)
                Fail("the speed parameter \"" + a_data.speedParameter + "\" is not a float parameter");
        }
        state.m_loop = a_data.loop;
        state.m_behaviours = a_data.behaviours;
        state.m_events = a_data.events;
        m_built->m_states.push_back(std::move(state));
    }

    void FinishMachine(const AnimatorMachineData& a_data, AnimatorController::Machine& a_machine) {
        m_place = "machine \"" + a_data.name + "\"";
        // The distance from the first element is the machine's index, 2 for the third one.
        // a_machine must therefore be an element of m_built->m_machines.
        const int machine = static_cast<int>(&a_machine - m_built->m_machines.data());
        for (std::size_t entry = 0; entry < a_data.entries.size(); ++entry) {
            const std::string where = "entry " + std::to_string(entry);
            // An entry has to name a state directly inside this machine, so entering a machine
            // never leads on to another one.
            const int state = StateOfMachine(a_data.entries[entry].destination, machine, where);
            a_machine.m_entries.push_back({state, BuildConditions(a_data.entries[entry].conditions, where)});
        }
        if (!a_data.defaultState.empty()) {
            a_machine.m_defaultState = StateOfMachine(a_data.defaultState, machine, "default state");
            return;
        }
        // Falls back to the first listed state of this machine. With Idle outside any machine and
        // Hit and Stun in machine 0, machine 0 gets index 1, Hit.
        for (std::size_t state = 0; state < m_built->m_states.size(); ++state) {
            if (m_built->m_states[state].m_machine == machine) {
                a_machine.m_defaultState = static_cast<int>(state);
                return;
            }
        }
        Fail("it holds no state");
    }

    AnimatorController::Transition BuildTransition(const AnimatorTransitionData& a_data, const std::string& a_where) {
        const std::string prefix = a_where.empty() ? std::string() : a_where + ": ";
        AnimatorController::Transition transition;
        transition.m_destination = Resolve(a_data.destination, a_where);
        transition.m_conditions = BuildConditions(a_data.conditions, a_where);
        // An exit time alone is enough, and so is a single condition.
        if (transition.m_conditions.empty() && !a_data.hasExitTime)
            Fail(prefix + "it has neither a condition nor an exit time, so it could never fire");
        // Checked even when hasExitTime is false. Zero passes; NaN needs the IsFinite test because
        // it is not less than zero.
        if (!IsFinite(a_data.exitTime) || a_data.exitTime < 0.0f) Fail(prefix + "the exit time must not be negative");
        if (!IsFinite(a_data.duration) || a_data.duration < 0.0f) Fail(prefix + "the duration must not be negative");
        if (!IsFinite(a_data.offset) || a_data.offset < 0.0f) Fail(prefix + "the offset must not be negative");
        transition.m_hasExitTime = a_data.hasExitTime;
        transition.m_exitTime = a_data.exitTime;
        transition.m_hasFixedDuration = a_data.hasFixedDuration;
        transition.m_duration = a_data.duration;
        transition.m_offset = a_data.offset;
        transition.m_canTransitionToSelf = a_data.canTransitionToSelf;
        return transition;
    }

    std::vector<AnimatorController::Condition> BuildConditions(const std::vector<AnimatorConditionData>& a_data,
                                                               const std::string& a_where) {
        const std::string prefix = a_where.empty() ? std::string() : a_where + ": ";
        std::vector<AnimatorController::Condition> conditions;
        for (const AnimatorConditionData& data : a_data) {
            // Conditions keep the parameter's index, which stays right because the parameter list
            // is complete before any layer is built.
            const int parameter = m_controller->FindParameter(AnimatorHash(data.parameter));
            if (parameter < 0) Fail(prefix + "no parameter \"" + data.parameter + "\"");
            if (!FitsParameter(data.mode, m_controller->m_parameters[parameter].m_type))
                Fail(prefix + "the condition on \"" + data.parameter + "\" does not fit the parameter's type");
            if (!IsFinite(data.threshold)) Fail(prefix + "the threshold is not a number");
            conditions.push_back({data.mode, parameter, data.threshold});
        }
        return conditions;
    }

    // Exactly one index of the answer is set and the other is -1. Only the current layer is
    // searched, by short name, so a transition cannot lead into another layer.
    AnimatorController::Target Resolve(const std::string& a_name, const std::string& a_where = {}) const {
        const int hash = AnimatorHash(a_name);
        for (std::size_t state = 0; state < m_built->m_states.size(); ++state)
            if (m_built->m_states[state].m_shortNameHash == hash) return {static_cast<int>(state), -1};
        const int machine = FindMachine(a_name);
        if (machine >= 0) return {-1, machine};
        Fail((a_where.empty() ? std::string() : a_where + ": ") + "no state or machine \"" + a_name + "\"");
    }

    // A name that resolves to a machine has state -1 and is refused before the state list is
    // indexed.
    int StateOfMachine(const std::string& a_name, int a_machine, const std::string& a_where) const {
        const AnimatorController::Target target = Resolve(a_name, a_where);
        if (target.m_state < 0 || m_built->m_states[target.m_state].m_machine != a_machine)
            Fail(a_where + ": \"" + a_name + "\" is not a state of this machine");
        return target.m_state;
    }

    int FindMachine(const std::string& a_name) const {
        const int hash = AnimatorHash(a_name);
        for (std::size_t machine = 0; machine < m_built->m_machines.size(); ++machine)
            if (m_built->m_machines[machine].m_hash == hash) return static_cast<int>(machine);
        return -1;
    }

    // Compares hashes, as Resolve does, so whatever passes here can be told apart there.
    void CheckNameIsNew(const std::string& a_name) const {
        const int hash = AnimatorHash(a_name);
        for (const AnimatorController::State& state : m_built->m_states)
            if (state.m_shortNameHash == hash) Fail("the name is used twice");
        if (FindMachine(a_name) >= 0) Fail("the name is used twice");
    }

    // Only an empty name is refused; whether a behaviour is registered under the name is not
    // checked here.
    void CheckBehaviours(const std::vector<std::string>& a_behaviours) const {
        for (const std::string& behaviour : a_behaviours)
            if (behaviour.empty()) Fail("a behaviour has no name");
    }

    // Borrowed from the caller, like m_layer, so the data must stay alive until Build returns.
    const AnimatorControllerData& m_data;
    AnimatorController* m_controller{};
    const AnimatorLayerData* m_layer{};
    AnimatorController::Layer* m_built{};
    std::string m_place;
};

std::shared_ptr<AnimatorController> AnimatorController::Build(const AnimatorControllerData& a_data) {
    return AnimatorControllerBuilder(a_data).Build();
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view a_json) {
    AnimatorControllerData data;
    // Only the decoding is inside the try. Build's own errors already name the controller and pass
    // through unchanged.
    try {
        data = json::FromJson<AnimatorControllerData>(json::Parse(a_json));
    } catch (const json::JsonError& error) {
        throw AnimatorControllerError(std::string("animator controller: ") + error.what());
    }
    return Build(data);
}

int AnimatorController::FindParameter(int a_hash) const {
    for (std::size_t index = 0; index < m_parameters.size(); ++index)
        if (m_parameters[index].m_hash == a_hash) return static_cast<int>(index);
    return -1;
}

// Compares the text itself, unlike the other look-ups, which take a hash.
int AnimatorController::FindLayer(std::string_view a_name) const {
    for (std::size_t index = 0; index < m_layers.size(); ++index)
        if (m_layers[index].m_name == a_name) return static_cast<int>(index);
    return -1;
}

int AnimatorController::FindState(int a_layer, int a_hash) const {
    // A layer index out of range answers -1, the same as an unknown state.
    if (a_layer < 0 || a_layer >= static_cast<int>(m_layers.size())) return -1;
    const std::vector<State>& states = m_layers[a_layer].m_states;
    // Each state is tested for both hashes before the next one, so the first state in list order
    // that matches either wins. The index counts within this layer only.
    for (std::size_t index = 0; index < states.size(); ++index)
        if (states[index].m_shortNameHash == a_hash || states[index].m_fullPathHash == a_hash)
            return static_cast<int>(index);
    return -1;
}

} // namespace engine
