/*
 * Runs the state machines of an animator controller, one per layer, over one shared set of
 * parameter values. The controller itself is only read; what changes (cursors, running
 * transitions, pending plays, parameter values, behaviour instances) lives here, in lists indexed
 * in parallel with the controller's. Setters and Play only record what is wanted, and Update acts
 * on it: layer by layer it applies a pending Play, moves time, ends or starts a transition and
 * calls the behaviours. SetController and Rebind would pull that state from under a running step,
 * so they wait for its end when a callback asks for them.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/animation/AnimationEventSink.h"
#include "engine/animation/AnimationEventWindow.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

std::string_view ParameterTypeName(AnimatorParameterType a_type) {
    switch (a_type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    // Reached only for a value outside the four named ones, which a cast from an integer can
    // produce.
    return "unknown";
}

// Whether the normalised time has passed an exit time in this step. Below 1 the exit time comes round
// in every pass: the step passes it when it ends at or after the point in its pass, or when it crosses
// the point on the way into a later pass.
bool IsKeepTime(float a_time) {
    // Negative infinity is the mark for "no start time given", so the sign must be tested too:
    // positive infinity is not the mark.
    return std::isinf(a_time) && a_time < 0.0f;
}

bool PassesExitTime(double a_exitTime, double a_before, double a_now) {
    if (a_exitTime >= 1.0) return a_now >= a_exitTime;
    const double withinPass = a_now - std::floor(a_now);
    return withinPass >= a_exitTime || std::floor(a_now - a_exitTime) > std::floor(a_before - a_exitTime);
}

} // namespace

// The registry is kept by address, here and in the other constructors, so it must outlive the
// animator and each copy of it.
AnimatorStateMachine::AnimatorStateMachine(const AnimatorBehaviourRegistry& a_behaviours) : m_registry(&a_behaviours) {}

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> a_controller,
                                           const AnimatorBehaviourRegistry& a_behaviours)
    : m_registry(&a_behaviours) {
    Build(std::move(a_controller));
}

// A copy shares the controller but gets its own behaviours from the registry. Only the speed
// carries over from the run: parameters return to their defaults, the layers have not been
// entered, and the event sink is not taken along.
AnimatorStateMachine::AnimatorStateMachine(const AnimatorStateMachine& a_other)
    : m_registry(a_other.m_registry), m_speed(a_other.m_speed) {
    Build(a_other.m_controller);
}

// An unknown behaviour name makes Build throw. Outside a step that reaches the caller here; for a
// change asked for by a callback it comes out of the Update that was running.
void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> a_controller) {
    if (m_updating) {
        // The behaviours of the running step would die under it: the change waits for the step's end.
        m_pendingController = std::move(a_controller);
        // A flag of its own is needed because a null controller is a valid request, so the pointer
        // alone cannot tell "none pending" from "remove the controller".
        m_controllerPending = true;
        return;
    }
    Build(std::move(a_controller));
}

// All behaviours go into one flat list, and every state and machine keeps a half-open span of it.
// A layer with two states listing 2 and 1 behaviours and a machine listing 1 gives the spans 0 to
// 2, 2 to 3 and 3 to 4. Spans are pushed in the controller's order, so a state or machine index
// also finds its span. A null controller leaves all the lists empty.
void AnimatorStateMachine::Build(std::shared_ptr<const AnimatorController> a_controller) {
    // Made aside and swapped in, so that an unknown behaviour leaves the animator as it was.
    std::vector<std::unique_ptr<AnimatorStateBehaviour>> behaviours;
    std::vector<LayerRun> layers;
    if (a_controller != nullptr) {
        const auto make = [&](const std::vector<std::string>& a_names, const std::string& a_owner) {
            Span span{static_cast<int>(behaviours.size()), 0};
            for (const std::string& name : a_names) {
                std::unique_ptr<AnimatorStateBehaviour> behaviour = m_registry->Create(name);
                if (behaviour == nullptr)
                    throw AnimatorControllerError("animator controller \"" + a_controller->Name() + "\": " + a_owner +
                                                  ": no state behaviour is registered as \"" + name + "\"");
                behaviours.push_back(std::move(behaviour));
            }
            span.m_end = static_cast<int>(behaviours.size());
            return span;
        };
        layers.resize(a_controller->Layers().size());
        for (std::size_t index = 0; index < layers.size(); ++index) {
            const Layer& layer = a_controller->Layers()[index];
            LayerRun& run = layers[index];
            run.m_weight = layer.m_weight;
            for (const State& state : layer.m_states)
                run.m_stateBehaviours.push_back(make(state.m_behaviours, "state \"" + state.m_name + "\""));
            for (const AnimatorController::Machine& machine : layer.m_machines)
                run.m_machineBehaviours.push_back(make(machine.m_behaviours, "machine \"" + machine.m_name + "\""));
        }
    }
    // The size is read before the pointer is moved from on the next line, and the slots must exist
    // before ApplyRebind fills them with the defaults.
    m_values.assign(a_controller != nullptr ? a_controller->Parameters().size() : 0, Value{});
    m_controller = std::move(a_controller);
    m_behaviours = std::move(behaviours);
    m_layers = std::move(layers);
    ApplyRebind();
}

AnimatorStateMachine::~AnimatorStateMachine() = default;

// Parameters

int AnimatorStateMachine::GetLayerIndex(std::string_view a_name) const {
    return m_controller != nullptr ? m_controller->FindLayer(a_name) : -1;
}

// Returns the parameter's index, or -1 after a warning when the id is unknown or the type does not
// fit. The fit is one-sided: SetBool and GetBool accept a trigger, but SetTrigger on a plain bool
// is refused.
int AnimatorStateMachine::FindParameter(int a_id, std::string_view a_name, AnimatorParameterType a_type,
                                        std::string_view a_operation) const {
    const int index = m_controller != nullptr ? m_controller->FindParameter(a_id) : -1;
    if (index < 0) {
        WarnAboutCall(a_operation, "there is no " + ParameterText(a_id, a_name));
        return -1;
    }
    const AnimatorParameterType type = m_controller->Parameters()[index].m_type;
    // Triggers are bools that transitions reset, so the bool calls reach them too.
    const bool fits =
        type == a_type || (a_type == AnimatorParameterType::Bool && type == AnimatorParameterType::Trigger);
    if (!fits) {
        WarnAboutCall(a_operation, ParameterText(a_id, a_name) + " is a " + std::string(ParameterTypeName(type)));
        return -1;
    }
    return index;
}

std::string AnimatorStateMachine::ParameterText(int a_id, std::string_view a_name) {
    return a_name.empty() ? "parameter with id " + std::to_string(a_id) : "parameter \"" + std::string(a_name) + "\"";
}

// Without a controller the given problem is dropped, since any lookup would fail then and the
// missing controller is the real cause.
void AnimatorStateMachine::WarnAboutCall(std::string_view a_operation, const std::string& a_problem) const {
    if (m_controller == nullptr) {
        Log::Warning("Animator: " + std::string(a_operation) + ": it has no controller; the call does nothing.");
        return;
    }
    Log::Warning("Animator \"" + m_controller->Name() + "\": " + std::string(a_operation) + ": " + a_problem +
                 "; the call does nothing.");
}

// The pointer leads into m_values, which Build resizes, so it is for use at once and not for
// keeping.
AnimatorStateMachine::Value* AnimatorStateMachine::Slot(int a_id, std::string_view a_name, AnimatorParameterType a_type,
                                                        std::string_view a_operation) {
    const int index = FindParameter(a_id, a_name, a_type, a_operation);
    return index >= 0 ? &m_values[index] : nullptr;
}

const AnimatorStateMachine::Value* AnimatorStateMachine::Slot(int a_id, std::string_view a_name,
                                                              AnimatorParameterType a_type,
                                                              std::string_view a_operation) const {
    // The cast only reuses the lookup: the other overload changes nothing itself, and the result
    // goes back to being const on return.
    return const_cast<AnimatorStateMachine*>(this)->Slot(a_id, a_name, a_type, a_operation);
}

namespace {
constexpr AnimatorParameterType kTrigger = AnimatorParameterType::Trigger;
constexpr AnimatorParameterType kBool = AnimatorParameterType::Bool;
constexpr AnimatorParameterType kInt = AnimatorParameterType::Int;
constexpr AnimatorParameterType kFloat = AnimatorParameterType::Float;
} // namespace

// The overloads by name hash it and also pass it on, so that a warning can quote it; those by id
// pass an empty name and the warning shows the number. A trigger is stored in m_bool and stays set
// until a transition or machine entry that tests it is taken, or until it is reset.
void AnimatorStateMachine::SetTrigger(std::string_view a_name) {
    if (Value* value = Slot(AnimatorHash(a_name), a_name, kTrigger, "SetTrigger")) value->m_bool = true;
}
void AnimatorStateMachine::SetTrigger(int a_id) {
    if (Value* value = Slot(a_id, {}, kTrigger, "SetTrigger")) value->m_bool = true;
}
void AnimatorStateMachine::ResetTrigger(std::string_view a_name) {
    if (Value* value = Slot(AnimatorHash(a_name), a_name, kTrigger, "ResetTrigger")) value->m_bool = false;
}
void AnimatorStateMachine::ResetTrigger(int a_id) {
    if (Value* value = Slot(a_id, {}, kTrigger, "ResetTrigger")) value->m_bool = false;
}
void AnimatorStateMachine::SetBool(std::string_view a_name, bool a_value) {
    if (Value* value = Slot(AnimatorHash(a_name), a_name, kBool, "SetBool")) value->m_bool = a_value;
}
void AnimatorStateMachine::SetBool(int a_id, bool a_value) {
    if (Value* value = Slot(a_id, {}, kBool, "SetBool")) value->m_bool = a_value;
}
bool AnimatorStateMachine::GetBool(std::string_view a_name) const {
    const Value* value = Slot(AnimatorHash(a_name), a_name, kBool, "GetBool");
    return value != nullptr && value->m_bool;
}
bool AnimatorStateMachine::GetBool(int a_id) const {
    const Value* value = Slot(a_id, {}, kBool, "GetBool");
    return value != nullptr && value->m_bool;
}
void AnimatorStateMachine::SetInteger(std::string_view a_name, int a_value) {
    if (Value* value = Slot(AnimatorHash(a_name), a_name, kInt, "SetInteger")) value->m_int = a_value;
}
void AnimatorStateMachine::SetInteger(int a_id, int a_value) {
    if (Value* value = Slot(a_id, {}, kInt, "SetInteger")) value->m_int = a_value;
}
int AnimatorStateMachine::GetInteger(std::string_view a_name) const {
    const Value* value = Slot(AnimatorHash(a_name), a_name, kInt, "GetInteger");
    return value != nullptr ? value->m_int : 0;
}
int AnimatorStateMachine::GetInteger(int a_id) const {
    const Value* value = Slot(a_id, {}, kInt, "GetInteger");
    return value != nullptr ? value->m_int : 0;
}
// Non-numbers are refused: a NaN parameter would make every comparison on it false for good.
void AnimatorStateMachine::SetFloat(std::string_view a_name, float a_value) {
    Value* value = Slot(AnimatorHash(a_name), a_name, kFloat, "SetFloat");
    if (value != nullptr && std::isfinite(a_value)) value->m_float = a_value;
}
void AnimatorStateMachine::SetFloat(int a_id, float a_value) {
    Value* value = Slot(a_id, {}, kFloat, "SetFloat");
    if (value != nullptr && std::isfinite(a_value)) value->m_float = a_value;
}
float AnimatorStateMachine::GetFloat(std::string_view a_name) const {
    const Value* value = Slot(AnimatorHash(a_name), a_name, kFloat, "GetFloat");
    return value != nullptr ? value->m_float : 0.0f;
}
float AnimatorStateMachine::GetFloat(int a_id) const {
    const Value* value = Slot(a_id, {}, kFloat, "GetFloat");
    return value != nullptr ? value->m_float : 0.0f;
}
// Asks quietly and for any type, so it can be used to avoid the warning that a getter or setter
// logs for an unknown name.
bool AnimatorStateMachine::HasParameter(std::string_view a_name) const {
    return m_controller != nullptr && m_controller->FindParameter(AnimatorHash(a_name)) >= 0;
}

// Each parameter has one slot at its own index, holding a float, an int and a bool; the
// parameter's type decides which of the three the setters and getters use.
void AnimatorStateMachine::ResetParameters() {
    if (m_controller == nullptr) return;
    const std::vector<AnimatorController::Parameter>& parameters = m_controller->Parameters();
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const AnimatorController::Parameter& parameter = parameters[index];
        // A trigger always starts unset: it is an event, not a setting.
        const bool isTrigger = parameter.m_type == AnimatorParameterType::Trigger;
        m_values[index] = {parameter.m_defaultFloat, parameter.m_defaultInt, !isTrigger && parameter.m_defaultBool};
    }
}

bool AnimatorStateMachine::Holds(const AnimatorController::Condition& a_condition) const {
    const Value& value = m_values[a_condition.m_parameter];
    const bool isInt = m_controller->Parameters()[a_condition.m_parameter].m_type == AnimatorParameterType::Int;
    // Int parameters compare with the threshold as a whole number, as the editor writes them.
    const double number = isInt ? value.m_int : value.m_float;
    // A threshold of 2.6 becomes 3 for an int parameter, so Greater first holds at 4 and Equals
    // holds at 3. Float parameters compare with the threshold unrounded, and Equals on them is
    // exact.
    const double threshold = isInt ? std::round(a_condition.m_threshold) : a_condition.m_threshold;
    switch (a_condition.m_mode) {
    case AnimatorConditionMode::If:
        return value.m_bool;
    case AnimatorConditionMode::IfNot:
        return !value.m_bool;
    case AnimatorConditionMode::Greater:
        return number > threshold;
    case AnimatorConditionMode::Less:
        return number < threshold;
    case AnimatorConditionMode::Equals:
        return number == threshold;
    case AnimatorConditionMode::NotEqual:
        return number != threshold;
    }
    return false;
}

// An empty list holds, so a transition without conditions depends on its exit time alone and a
// machine entry without conditions is always taken when reached.
bool AnimatorStateMachine::AllHold(const std::vector<AnimatorController::Condition>& a_conditions) const {
    for (const AnimatorController::Condition& condition : a_conditions)
        if (!Holds(condition)) return false;
    return true;
}

// Called only for the transition or entry that is really taken, so triggers tested by the rejected
// ones stay set. Only If conditions clear a trigger; IfNot needed it unset already. The values are
// shared by the layers, so a trigger used up by layer 0 is already unset when layer 1 is updated
// in the same step.
void AnimatorStateMachine::ConsumeTriggers(const std::vector<AnimatorController::Condition>& a_conditions) {
    for (const AnimatorController::Condition& condition : a_conditions)
        if (m_controller->Parameters()[condition.m_parameter].m_type == AnimatorParameterType::Trigger &&
            condition.m_mode == AnimatorConditionMode::If)
            m_values[condition.m_parameter].m_bool = false;
}

// Playback

void AnimatorStateMachine::SetSpeed(float a_speed) {
    // A negative speed is accepted and runs the states backwards; zero holds them still, though
    // the update hooks are still called.
    if (std::isfinite(a_speed)) m_speed = a_speed;
}

void AnimatorStateMachine::Play(std::string_view a_state, int a_layer, float a_normalizedTime) {
    Play(AnimatorHash(a_state), a_layer, a_normalizedTime);
}

// Only notes the request; the layer's next update carries it out. With a negative layer the first
// layer that has the state gets it. A second Play on the same layer before that update replaces
// the first, while requests on different layers stand side by side.
void AnimatorStateMachine::Play(int a_stateId, int a_layer, float a_normalizedTime) {
    // A NaN start would stay in the normalised time through every later step. Negative infinity is
    // let through, as it means that no time was given.
    if (std::isnan(a_normalizedTime)) return;
    const int first = a_layer < 0 ? 0 : a_layer;
    const int last = a_layer < 0 ? LayerCount() - 1 : a_layer;
    if (a_layer >= 0 && !IsLayer(a_layer, "Play")) return;
    for (int layer = first; layer <= last; ++layer) {
        const int state = m_controller->FindState(layer, a_stateId);
        if (state < 0) continue;
        m_layers[layer].m_pendingState = state;
        m_layers[layer].m_pendingTime = a_normalizedTime;
        return;
    }
    WarnAboutCall("Play", "there is no state with id " + std::to_string(a_stateId) +
                              (a_layer < 0 ? std::string() : " in layer " + std::to_string(a_layer)));
}

void AnimatorStateMachine::Rebind() {
    if (m_updating) {
        m_rebindPending = true;
        return;
    }
    ApplyRebind();
}

// Puts parameters and layers back to their start without calling any exit hooks; the enter hooks
// come when the next Update finds the layers not entered. Layer weights and the overall speed are
// left alone, and a Play still waiting is dropped. Clearing m_transition matters after Build too,
// as it points into the controller's data.
void AnimatorStateMachine::ApplyRebind() {
    ResetParameters();
    for (std::size_t index = 0; index < m_layers.size(); ++index) {
        LayerRun& run = m_layers[index];
        const AnimatorController::Target& entry = m_controller->Layers()[index].m_default;
        // Until the layer first runs, it reports the state its entry would pick without any entry
        // conditions: the default state, or the default state of the default machine.
        const int state = entry.m_state >= 0 ? entry.m_state
                                             : m_controller->Layers()[index].m_machines[entry.m_machine].m_defaultState;
        run.m_current = {state, 0.0};
        run.m_next = {};
        run.m_transition = nullptr;
        run.m_transitionElapsed = 0.0;
        run.m_entered = false;
        run.m_pendingState = -1;
        run.m_pendingTime = KeepTime;
    }
}

// A step of zero seconds is valid: pending plays, conditions and hooks are still handled. The
// m_updating test turns an Update called from a callback into a no-op, so layers are never stepped
// inside a step.
void AnimatorStateMachine::Update(float a_seconds) {
    if (!std::isfinite(a_seconds) || a_seconds < 0.0f || m_updating) return;
    m_updating = true;
    // The overall speed is applied here once, so it scales both the states' time and the
    // transition durations given in seconds.
    const double step = static_cast<double>(a_seconds) * m_speed;
    for (int layer = 0; layer < LayerCount(); ++layer)
        UpdateLayer(layer, step);
    m_updating = false;
    // A new controller resets everything a rebind would, so it covers a rebind asked for in the
    // same step. Both flags are cleared before Build because it may throw; the animator then keeps
    // its old controller and does not try the change again on the next Update.
    if (m_controllerPending) {
        m_controllerPending = false;
        m_rebindPending = false;
        Build(std::move(m_pendingController));
        m_pendingController.reset();
    } else if (m_rebindPending) {
        m_rebindPending = false;
        ApplyRebind();
    }
}

// Order matters here: entering or Play first, so that the new state already moves in this step;
// then time, then the end of a running transition, then the search for a new one, and the update
// hooks last. The reference to the run stays good throughout, because callbacks cannot rebuild the
// layers before the step ends.
void AnimatorStateMachine::UpdateLayer(int a_layer, double a_step) {
    LayerRun& run = m_layers[a_layer];
    // Taken before the hooks of this step run, so that a Play they ask for waits for the next step.
    const int pendingState = std::exchange(run.m_pendingState, -1);
    // The time is swapped out together with the state, so a later Play never meets a start time
    // left over from an earlier one.
    const float pendingTime = std::exchange(run.m_pendingTime, KeepTime);
    if (!run.m_entered)
        EnterLayer(a_layer, pendingState, pendingTime);
    else if (pendingState >= 0)
        ApplyPlay(a_layer, pendingState, pendingTime);
    // Read after entering or Play, so that the exit time test sees only the movement of this step
    // and not the jump to a new start.
    double before = run.m_current.m_normalizedTime;
    Advance(a_layer, run.m_current, a_step);
    if (run.m_transition != nullptr) {
        const double nextBefore = run.m_next.m_normalizedTime;
        Advance(a_layer, run.m_next, a_step);
        // A fixed duration counts seconds, any other counts passes of the source state. With a
        // source 2 seconds long at speed 1, a duration of 0.25 passes ends after 0.5 seconds.
        // Absolute values let a transition end in reverse playback as well.
        run.m_transitionElapsed +=
            run.m_transition->m_hasFixedDuration ? std::abs(a_step) : std::abs(run.m_current.m_normalizedTime - before);
        if (run.m_transitionElapsed >= run.m_transition->m_duration) {
            FinishTransition(a_layer);
            // The destination is the current state now, so its own position before the step must
            // go with its exit times; the old state's position would report crossings that never
            // happened.
            before = nextBefore;
        }
    }
    // A running transition is never interrupted by another. One that has just ended leaves room
    // for the next in the same step, but at most one starts per step.
    if (run.m_transition == nullptr) TryStartTransition(a_layer, before);
    // After a transition without duration this already is the destination, which so gets its enter
    // and its first update in the same step.
    Notify(a_layer, run.m_current, Hook::Update);
    if (run.m_transition != nullptr) Notify(a_layer, run.m_next, Hook::Update);
}

// Moves a cursor and sends the events it passed over to the sink. During a transition both states
// go through here, so the events of both are sent.
void AnimatorStateMachine::Advance(int a_layer, Cursor& a_cursor, double a_step) {
    const State& state = StateOf(a_layer, a_cursor.m_state);
    const double before = a_cursor.m_normalizedTime;
    // The step is in seconds and the cursor counts passes, hence the division. A step of 0.1 at
    // speed 2, multiplier 1 and length 0.5 adds 0.4 of a pass.
    a_cursor.m_normalizedTime += a_step * state.m_speed * SpeedMultiplierOf(state) / state.m_length;
    if (m_eventSink == nullptr) return;
    const double length = state.m_length;
    // The events are scanned in clip seconds, so the pass counts are multiplied by the length
    // again.
    AnimationEventWindow::Scan(
        state.m_events, state.m_length, state.m_loop ? AnimationWrapMode::Loop : AnimationWrapMode::ClampForever,
        before * length, a_cursor.m_normalizedTime * length, [&](const AnimationEvent& a_event) {
            try {
                m_eventSink->OnAnimationEvent(a_event);
            } catch (...) {
                HookGuard::Report("OnAnimationEvent", TypeName(typeid(*m_eventSink)), std::current_exception());
            }
            return true;
        });
}

// Any-state transitions come before the state's own, each list in its stored order, and the first
// that may fire wins.
void AnimatorStateMachine::TryStartTransition(int a_layer, double a_before) {
    const LayerRun& run = m_layers[a_layer];
    const Layer& layer = m_controller->Layers()[a_layer];
    const double now = run.m_current.m_normalizedTime;
    for (const Transition& transition : layer.m_anyStateTransitions) {
        const AnimatorController::Target& target = transition.m_destination;
        // Going to the machine the layer is already in counts as going to itself. The test for a
        // machine of 0 or more is needed because -1 stands for "no machine" on both sides and
        // would otherwise match.
        const bool isSelf = target.m_state == run.m_current.m_state ||
                            (target.m_machine >= 0 && target.m_machine == MachineOf(a_layer, run.m_current.m_state));
        if (isSelf && !transition.m_canTransitionToSelf) continue;
        if (MayFire(transition, a_before, now)) {
            StartTransition(a_layer, transition);
            return;
        }
    }
    for (const Transition& transition : StateOf(a_layer, run.m_current.m_state).m_transitions) {
        if (MayFire(transition, a_before, now)) {
            StartTransition(a_layer, transition);
            return;
        }
    }
}

// The exit time is no one-time chance: below 1, conditions that come true at 0.9 of a pass still
// fire a transition with an exit time of 0.75.
bool AnimatorStateMachine::MayFire(const Transition& a_transition, double a_before, double a_now) const {
    if (a_transition.m_hasExitTime && !PassesExitTime(a_transition.m_exitTime, a_before, a_now)) return false;
    return AllHold(a_transition.m_conditions);
}

// The triggers are cleared before Arrive, so an entry of the machine that tests the same trigger
// finds it unset, unless an enter hook sets it again. The transition is kept by address, which
// holds because the controller is not replaced during a step and a rebuild clears the pointer.
void AnimatorStateMachine::StartTransition(int a_layer, const Transition& a_transition) {
    LayerRun& run = m_layers[a_layer];
    ConsumeTriggers(a_transition.m_conditions);
    const int state = Arrive(a_layer, a_transition.m_destination, MachineOf(a_layer, run.m_current.m_state));
    run.m_next = {state, a_transition.m_offset};
    run.m_transition = &a_transition;
    run.m_transitionElapsed = 0.0;
    // Sent once the transition is in place, so the callback sees the layer as in transition with
    // the new state as the next one.
    Notify(a_layer, run.m_next, Hook::Enter);
    // With no duration the transition ends at once, still in the usual order: the new state's
    // enter is heard before the old state's exit.
    if (a_transition.m_duration <= 0.0f) FinishTransition(a_layer);
}

// The cursors are moved before the hooks run, so a behaviour hearing the exit already reads the
// destination as the current state and the layer as out of transition. The source is copied first
// because its exit hook still needs its position.
void AnimatorStateMachine::FinishTransition(int a_layer) {
    LayerRun& run = m_layers[a_layer];
    const Cursor source = run.m_current;
    run.m_current = run.m_next;
    run.m_next = {};
    run.m_transition = nullptr;
    run.m_transitionElapsed = 0.0;
    Notify(a_layer, source, Hook::Exit);
    // A machine hears its exit only when the destination lies outside it, and only after the exit
    // of the state that was left.
    const int sourceMachine = MachineOf(a_layer, source.m_state);
    if (sourceMachine >= 0 && sourceMachine != MachineOf(a_layer, run.m_current.m_state))
        NotifyMachine(a_layer, sourceMachine, Hook::Exit);
}

// Runs once after each build or rebind. Coming from machine -1 makes a starting state inside a
// machine announce that machine first.
void AnimatorStateMachine::EnterLayer(int a_layer, int a_playState, float a_playTime) {
    LayerRun& run = m_layers[a_layer];
    run.m_entered = true;
    if (a_playState >= 0) {
        // A Play before the first step starts the layer in that state instead of its entry.
        run.m_current = {Arrive(a_layer, {a_playState, -1}, -1), IsKeepTime(a_playTime) ? 0.0 : a_playTime};
    } else {
        // A default that names a machine goes through its entries here, so the state picked may
        // differ from the one reported before the first step.
        run.m_current = {Arrive(a_layer, m_controller->Layers()[a_layer].m_default, -1), 0.0};
    }
    Notify(a_layer, run.m_current, Hook::Enter);
}

void AnimatorStateMachine::ApplyPlay(int a_layer, int a_target, float a_time) {
    LayerRun& run = m_layers[a_layer];
    const bool inTransition = run.m_transition != nullptr;
    const bool sameState = a_target == run.m_current.m_state;
    const bool keepTime = IsKeepTime(a_time);
    // Without a time, playing the state that already runs alone changes nothing and calls no
    // hooks.
    if (!inTransition && sameState && keepTime) return;
    const double start = keepTime ? (sameState ? run.m_current.m_normalizedTime : 0.0) : a_time;
    const int targetMachine = MachineOf(a_layer, a_target);
    const int currentMachine = MachineOf(a_layer, run.m_current.m_state);
    if (inTransition) {
        const Cursor next = run.m_next;
        run.m_next = {};
        // Cleared before the first hook, so that no callback finds a transition whose next state
        // is already gone.
        run.m_transition = nullptr;
        Notify(a_layer, next, Hook::Exit);
        const int nextMachine = MachineOf(a_layer, next.m_state);
        if (nextMachine >= 0 && nextMachine != currentMachine && nextMachine != targetMachine)
            NotifyMachine(a_layer, nextMachine, Hook::Exit);
    }
    const Cursor current = run.m_current;
    run.m_current = {a_target, start};
    Notify(a_layer, current, Hook::Exit);
    if (currentMachine >= 0 && currentMachine != targetMachine) NotifyMachine(a_layer, currentMachine, Hook::Exit);
    // The machine is told before the state inside it, as in Arrive. A Play names a state directly,
    // so the machine's entries are not consulted.
    if (targetMachine >= 0 && targetMachine != currentMachine) NotifyMachine(a_layer, targetMachine, Hook::Enter);
    Notify(a_layer, run.m_current, Hook::Enter);
}

// Turns a target, which names either a state or a machine, into the index of a state. The
// machine's enter hook runs only when the layer comes from outside it, but its entries are tested
// even when it does not.
int AnimatorStateMachine::Arrive(int a_layer, const AnimatorController::Target& a_target, int a_fromMachine) {
    const Layer& layer = m_controller->Layers()[a_layer];
    const int machine = a_target.m_machine >= 0 ? a_target.m_machine : MachineOf(a_layer, a_target.m_state);
    if (machine >= 0 && machine != a_fromMachine) NotifyMachine(a_layer, machine, Hook::Enter);
    if (a_target.m_state >= 0) return a_target.m_state;
    // Only a target without a state gets this far, so its machine index must be valid.
    const AnimatorController::Machine& entered = layer.m_machines[machine];
    for (const AnimatorController::Entry& entry : entered.m_entries) {
        if (AllHold(entry.m_conditions)) {
            ConsumeTriggers(entry.m_conditions);
            return entry.m_state;
        }
    }
    return entered.m_defaultState;
}

// Behaviours

namespace {

// A behaviour that throws is reported with its type and the hook; the step goes on with the next one.
template <typename Fn>
void Guarded(std::string_view a_hook, const AnimatorStateBehaviour& a_behaviour, Fn&& a_fn) noexcept {
    try {
        a_fn();
    } catch (...) {
        // The class has virtual functions, so typeid through the reference names the actual
        // behaviour class and not the base. The exception has to be fetched inside the handler.
        HookGuard::Report(a_hook, TypeName(typeid(a_behaviour)), std::current_exception());
    }
}

} // namespace

// Calls the state's own behaviours and then those of its machine, each in the order listed.
void AnimatorStateMachine::Notify(int a_layer, const Cursor& a_cursor, Hook a_hook) {
    const LayerRun& run = m_layers[a_layer];
    const Span own = run.m_stateBehaviours[a_cursor.m_state];
    const int machine = MachineOf(a_layer, a_cursor.m_state);
    const Span group = machine >= 0 ? run.m_machineBehaviours[machine] : Span{};
    if (own.m_begin == own.m_end && group.m_begin == group.m_end) return;
    // Taken once before the loop, so all the behaviours get the same snapshot even if one of them
    // changes the speed parameter on the way.
    const AnimatorStateInfo info = InfoOf(a_layer, a_cursor);
    for (const Span span : {own, group}) {
        for (int index = span.m_begin; index < span.m_end; ++index) {
            AnimatorStateBehaviour& behaviour = *m_behaviours[index];
            switch (a_hook) {
            case Hook::Enter:
                Guarded("OnStateEnter", behaviour, [&] { behaviour.OnStateEnter(*this, info, a_layer); });
                break;
            case Hook::Update:
                Guarded("OnStateUpdate", behaviour, [&] { behaviour.OnStateUpdate(*this, info, a_layer); });
                break;
            case Hook::Exit:
                Guarded("OnStateExit", behaviour, [&] { behaviour.OnStateExit(*this, info, a_layer); });
                break;
            }
        }
    }
}

// Uses the same instances that hear the states of the group. Anything but Enter counts as an exit
// here; the callers pass only these two.
void AnimatorStateMachine::NotifyMachine(int a_layer, int a_machine, Hook a_hook) {
    const Span span = m_layers[a_layer].m_machineBehaviours[a_machine];
    const int hash = m_controller->Layers()[a_layer].m_machines[a_machine].m_hash;
    for (int index = span.m_begin; index < span.m_end; ++index) {
        AnimatorStateBehaviour& behaviour = *m_behaviours[index];
        if (a_hook == Hook::Enter)
            Guarded("OnStateMachineEnter", behaviour, [&] { behaviour.OnStateMachineEnter(*this, hash); });
        else
            Guarded("OnStateMachineExit", behaviour, [&] { behaviour.OnStateMachineExit(*this, hash); });
    }
}

// Queries

AnimatorStateInfo AnimatorStateMachine::InfoOf(int a_layer, const Cursor& a_cursor) const {
    // The cursor keeps its time in double, so that small steps add up well over many passes; only
    // the snapshot is narrowed to float.
    const State& state = StateOf(a_layer, a_cursor.m_state);
    return AnimatorStateInfo(state, static_cast<float>(a_cursor.m_normalizedTime), SpeedMultiplierOf(state));
}

// Reads the parameter at each call, so a changed value counts from the next advance. A value of 0
// freezes the state and a negative one plays it backwards.
float AnimatorStateMachine::SpeedMultiplierOf(const State& a_state) const {
    return a_state.m_speedParameter >= 0 ? m_values[a_state.m_speedParameter].m_float : 1.0f;
}

// The indices are not checked: they come from the controller's own tables and must belong to the
// controller in use.
const AnimatorStateMachine::State& AnimatorStateMachine::StateOf(int a_layer, int a_state) const {
    return m_controller->Layers()[a_layer].m_states[a_state];
}

// Gives -1 for a state that lies directly in the layer as well as for no state, and callers treat
// both as "no machine to notify".
int AnimatorStateMachine::MachineOf(int a_layer, int a_state) const {
    return a_state >= 0 ? StateOf(a_layer, a_state).m_machine : -1;
}

// The guard of the public calls that take a layer index: it warns, and the caller then returns a
// neutral value instead of indexing.
bool AnimatorStateMachine::IsLayer(int a_layer, std::string_view a_operation) const {
    if (a_layer >= 0 && a_layer < LayerCount()) return true;
    WarnAboutCall(a_operation, "there is no layer " + std::to_string(a_layer));
    return false;
}

// The reference points into the controller, or to the static empty string for a bad index, so a
// real name is good only as long as the controller lives.
const std::string& AnimatorStateMachine::GetLayerName(int a_layer) const {
    static const std::string s_none;
    return IsLayer(a_layer, "GetLayerName") ? m_controller->Layers()[a_layer].m_name : s_none;
}

float AnimatorStateMachine::GetLayerWeight(int a_layer) const {
    return IsLayer(a_layer, "GetLayerWeight") ? m_layers[a_layer].m_weight : 0.0f;
}

// The weight is not clamped, so 1.5 or -1 is kept as given; a non-finite one is ignored without a
// warning.
void AnimatorStateMachine::SetLayerWeight(int a_layer, float a_weight) {
    if (IsLayer(a_layer, "SetLayerWeight") && std::isfinite(a_weight)) m_layers[a_layer].m_weight = a_weight;
}

// During a transition this is still the source state; the destination takes its place when the
// transition ends.
AnimatorStateInfo AnimatorStateMachine::GetCurrentAnimatorStateInfo(int a_layer) const {
    return IsLayer(a_layer, "GetCurrentAnimatorStateInfo") ? InfoOf(a_layer, m_layers[a_layer].m_current)
                                                           : AnimatorStateInfo();
}

AnimatorStateInfo AnimatorStateMachine::GetNextAnimatorStateInfo(int a_layer) const {
    // Outside a transition the next cursor is blank and must not be looked up, so the empty info
    // is returned, which matches no name.
    if (!IsLayer(a_layer, "GetNextAnimatorStateInfo") || m_layers[a_layer].m_transition == nullptr) return {};
    return InfoOf(a_layer, m_layers[a_layer].m_next);
}

bool AnimatorStateMachine::IsInTransition(int a_layer) const {
    return IsLayer(a_layer, "IsInTransition") && m_layers[a_layer].m_transition != nullptr;
}

// Gives a plain answer without a warning, so it can be asked before a Play whose state may not
// exist.
bool AnimatorStateMachine::HasState(int a_layer, int a_stateId) const {
    return m_controller != nullptr && m_controller->FindState(a_layer, a_stateId) >= 0;
}

} // namespace engine
