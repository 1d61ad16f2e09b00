#pragma once
// The animator component: an AnimatorStateMachine on a scene object, stepped every frame by the
// AnimationSystem, whose clip events go to the receivers on its object.
//
//   auto& animator = pimbo.AddComponent<engine::Animator>(controller);
//   animator.SetTrigger("OnHit");                 // the whole AnimatorStateMachine API
//   engine::Animator* owner = engine::Animator::Of(a_machine);   // in a state behaviour: the component
//
// It advances while it is enabled on an active object, by the frame's scaled time (real time in
// AnimatorUpdateMode::UnscaledTime) times its speed. Disabling the component pauses it; deactivating
// its object sends it back to its entry state and the parameters' defaults (Rebind), as the engine
// does, unless KeepStateOnDisable is set. A copy
// (Instantiate) has the same controller and settings and starts afresh. Main thread only.

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/json/FieldList.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <> struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::array<std::pair<std::string_view, AnimatorUpdateMode>, 2> VALUES{
        {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}}};
};

class Animator final : public CopyableComponent<Animator>, public AnimatorStateMachine {
public:
    explicit Animator(const AnimatorBehaviourRegistry& a_behaviours = AnimatorBehaviourRegistry::Shared());
    explicit Animator(std::shared_ptr<const AnimatorController> a_controller,
                      const AnimatorBehaviourRegistry& a_behaviours = AnimatorBehaviourRegistry::Shared());
    Animator(const Animator& a_other);

    // The component a state behaviour's animator belongs to, or null for a bare state machine.
    [[nodiscard]] static Animator* Of(AnimatorStateMachine& a_machine) { return dynamic_cast<Animator*>(&a_machine); }

    // Template fields: the controller asset (which a copy without a controller of its own starts
    // with), the update mode and whether the state survives deactivation.
    static auto SerializedFields() {
        return json::FieldList(json::Field("m_controller", &Animator::m_controller),
                               json::Field("m_updateMode", &Animator::m_updateMode),
                               json::Field("m_keepStateOnDisable", &Animator::m_keepStateOnDisable));
    }

    // Settings.
    [[nodiscard]] AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode a_mode) { m_updateMode = a_mode; }
    [[nodiscard]] bool KeepStateOnDisable() const { return m_keepStateOnDisable; }
    void SetKeepStateOnDisable(bool a_keep) { m_keepStateOnDisable = a_keep; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationSystem* m_system{};
    AnimationEventRelay m_events{*this};
    AssetRef<AnimatorController> m_controller;
    AnimatorUpdateMode m_updateMode{AnimatorUpdateMode::Normal};
    bool m_keepStateOnDisable{};
};

} // namespace engine
