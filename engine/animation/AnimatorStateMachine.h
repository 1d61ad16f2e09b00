#pragma once
// The animator's logic: runs a controller's layers over its parameters, calls the state behaviours and
// fires the events of the states' clips. The animator component steps one of these every frame.
//
//   engine::AnimatorStateMachine animator(controller);
//   animator.SetTrigger("OnHit");
//   animator.Update(frameSeconds);                                  // scaled by Speed()
//   if (animator.GetCurrentAnimatorStateInfo(0).IsName("Tap")) { ... }
//
// Rules, per layer and step: the layer enters its default state in its first step; a pending Play lands;
// the current state (and, during a transition, the next one) advances by the step times the animator's
// speed times the state's speed and speed parameter; a transition that has run its duration ends; then,
// unless a transition is still running (transitions are not interrupted), the any-state transitions and
// after them the current state's transitions are tried in order and the first that may fire starts,
// at most one per step. Starting a transition consumes the triggers its conditions test; a trigger
// nobody consumed stays set until ResetTrigger. During a transition the current state is still the
// source; IsInTransition is true and GetNextAnimatorStateInfo gives the destination.
// Play and Rebind called while Update runs (from a behaviour or a clip event) take effect after it.
// Names and ids that the controller does not know, and parameters of another type, log a warning and
// change nothing; getters then answer 0 or false.
// Main thread only. Identity type: not copyable from outside (the animator component copies its settings
// through the protected copy constructor). Holds its controller for as long as it lives.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorBehaviourRegistry.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class AnimationEventSink;

class AnimatorStateMachine {
public:
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    // Without a controller until SetController; every call then warns or does nothing.
    explicit AnimatorStateMachine(const AnimatorBehaviourRegistry& a_behaviours = AnimatorBehaviourRegistry::Shared());
    // Makes the behaviours the controller names through the registry; a name it does not know throws
    // AnimatorControllerError.
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> a_controller,
                                  const AnimatorBehaviourRegistry& a_behaviours = AnimatorBehaviourRegistry::Shared());
    AnimatorStateMachine& operator=(const AnimatorStateMachine&) = delete;
    virtual ~AnimatorStateMachine();

    [[nodiscard]] static int StringToHash(std::string_view a_name) { return AnimatorHash(a_name); }
    // Null until a controller is given.
    [[nodiscard]] const AnimatorController* Controller() const { return m_controller.get(); }
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& SharedController() const { return m_controller; }
    // Starts over with another controller (or none): new behaviours, defaults, entry states. Asked for
    // while Update runs, it happens once the step is over. An unknown behaviour throws
    // AnimatorControllerError and leaves the animator as it was.
    void SetController(std::shared_ptr<const AnimatorController> a_controller);

    // Parameters, by name or by id. SetBool and GetBool also reach triggers.
    void SetTrigger(std::string_view a_name);
    void SetTrigger(int a_id);
    void ResetTrigger(std::string_view a_name);
    void ResetTrigger(int a_id);
    void SetBool(std::string_view a_name, bool a_value);
    void SetBool(int a_id, bool a_value);
    [[nodiscard]] bool GetBool(std::string_view a_name) const;
    [[nodiscard]] bool GetBool(int a_id) const;
    void SetInteger(std::string_view a_name, int a_value);
    void SetInteger(int a_id, int a_value);
    [[nodiscard]] int GetInteger(std::string_view a_name) const;
    [[nodiscard]] int GetInteger(int a_id) const;
    void SetFloat(std::string_view a_name, float a_value);
    void SetFloat(int a_id, float a_value);
    [[nodiscard]] float GetFloat(std::string_view a_name) const;
    [[nodiscard]] float GetFloat(int a_id) const;
    [[nodiscard]] bool HasParameter(std::string_view a_name) const;

    // Playback.
    [[nodiscard]] float Speed() const { return m_speed; }
    void SetSpeed(float a_speed);
    // Jumps to a state at the next step: a layer of -1 means the first layer that has the state. With
    // KeepTime the state starts at 0, or, when it is already the current state and no transition runs,
    // nothing happens; any other time is a normalised time to start at. A running transition is dropped.
    // Before the layer's first step, the layer starts in that state instead of its entry.
    void Play(std::string_view a_state, int a_layer = -1, float a_normalizedTime = KeepTime);
    void Play(int a_stateId, int a_layer = -1, float a_normalizedTime = KeepTime);
    // Back to the parameters' defaults and to each layer's entry, as when the animator was made; the
    // states it leaves hear no exit. Layer weights and speed stay.
    void Rebind();
    // Frame step of a_seconds (the owner's clock); negative and non-finite steps do nothing.
    void Update(float a_seconds);
    // Where the events of the states' clips go; null drops them.
    void SetEventSink(AnimationEventSink* a_sink) { m_eventSink = a_sink; }

    // Layers and states.
    [[nodiscard]] int LayerCount() const { return static_cast<int>(m_layers.size()); }
    [[nodiscard]] int GetLayerIndex(std::string_view a_name) const;
    [[nodiscard]] const std::string& GetLayerName(int a_layer) const;
    [[nodiscard]] float GetLayerWeight(int a_layer) const;
    void SetLayerWeight(int a_layer, float a_weight);
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int a_layer) const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int a_layer) const;
    [[nodiscard]] bool IsInTransition(int a_layer) const;
    [[nodiscard]] bool HasState(int a_layer, int a_stateId) const;

    // The first behaviour of type T among this animator's behaviours, or nullptr.
    template <typename T> [[nodiscard]] T* GetBehaviour() const {
        for (const std::unique_ptr<AnimatorStateBehaviour>& behaviour : m_behaviours)
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        return nullptr;
    }

protected:
    // A fresh animator on the same controller, speed and registry: what copying an animator component
    // makes. The copy starts from the defaults and the entry states, as a new animator does.
    AnimatorStateMachine(const AnimatorStateMachine& a_other);

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;
    using Layer = AnimatorController::Layer;

    struct Cursor {
        int m_state{-1};
        double m_normalizedTime{};
    };
    // A range of m_behaviours.
    struct Span {
        int m_begin{};
        int m_end{};
    };
    struct LayerRun {
        Cursor m_current;
        Cursor m_next;
        const Transition* m_transition{};
        double m_transitionElapsed{};
        float m_weight{1.0f};
        bool m_entered{};
        int m_pendingState{-1};
        float m_pendingTime{KeepTime};
        std::vector<Span> m_stateBehaviours;
        std::vector<Span> m_machineBehaviours;
    };
    struct Value {
        float m_float{};
        int m_int{};
        bool m_bool{};
    };
    enum class Access { Read, Write };

    void Build(std::shared_ptr<const AnimatorController> a_controller);

    // Parameters.
    [[nodiscard]] int FindParameter(int a_id, std::string_view a_name, AnimatorParameterType a_type,
                                    std::string_view a_operation) const;
    [[nodiscard]] Value* Slot(int a_id, std::string_view a_name, AnimatorParameterType a_type,
                              std::string_view a_operation);
    [[nodiscard]] const Value* Slot(int a_id, std::string_view a_name, AnimatorParameterType a_type,
                                    std::string_view a_operation) const;
    [[nodiscard]] static std::string ParameterText(int a_id, std::string_view a_name);
    void WarnAboutCall(std::string_view a_operation, const std::string& a_problem) const;
    void ResetParameters();
    [[nodiscard]] bool Holds(const AnimatorController::Condition& a_condition) const;
    [[nodiscard]] bool AllHold(const std::vector<AnimatorController::Condition>& a_conditions) const;
    void ConsumeTriggers(const std::vector<AnimatorController::Condition>& a_conditions);

    // Stepping one layer.
    void UpdateLayer(int a_layer, double a_step);
    void Advance(int a_layer, Cursor& a_cursor, double a_step);
    void TryStartTransition(int a_layer, double a_before);
    [[nodiscard]] bool MayFire(const Transition& a_transition, double a_before, double a_now) const;
    void StartTransition(int a_layer, const Transition& a_transition);
    void FinishTransition(int a_layer);
    void EnterLayer(int a_layer, int a_playState, float a_playTime);
    void ApplyPlay(int a_layer, int a_target, float a_time);
    // The state a target leads to, telling its machine first when the layer comes from outside it.
    int Arrive(int a_layer, const AnimatorController::Target& a_target, int a_fromMachine);
    void ApplyRebind();

    // Behaviours.
    enum class Hook { Enter, Update, Exit };
    void Notify(int a_layer, const Cursor& a_cursor, Hook a_hook);
    void NotifyMachine(int a_layer, int a_machine, Hook a_hook);
    [[nodiscard]] AnimatorStateInfo InfoOf(int a_layer, const Cursor& a_cursor) const;
    [[nodiscard]] float SpeedMultiplierOf(const State& a_state) const;
    [[nodiscard]] const State& StateOf(int a_layer, int a_state) const;
    [[nodiscard]] int MachineOf(int a_layer, int a_state) const;
    [[nodiscard]] bool IsLayer(int a_layer, std::string_view a_operation) const;

    const AnimatorBehaviourRegistry* m_registry;
    std::shared_ptr<const AnimatorController> m_controller;
    std::shared_ptr<const AnimatorController> m_pendingController;
    std::vector<std::unique_ptr<AnimatorStateBehaviour>> m_behaviours;
    std::vector<LayerRun> m_layers;
    std::vector<Value> m_values;
    AnimationEventSink* m_eventSink{};
    float m_speed{1.0f};
    bool m_updating{};
    bool m_rebindPending{};
    bool m_controllerPending{};
};

} // namespace engine
