#pragma once
// The base of everything attached to a scene object, with the hooks the engine calls.
//
//   class Spinner : public CopyableComponent<Spinner> {
//       void OnFrame() override { m_angle += m_speed * Time::DeltaTime(); }
//   };                                   // object.AddComponent<Spinner>();
//
// Hooks, in order: OnCreate once when the engine creates the component in an object that is active in
// the hierarchy (deferred until the object first becomes active), OnEnable right after it and on every
// activation, OnFirstRun once before the component's first frame step, then each frame OnFrame and
// OnAfterFrame, OnPhysicsStep on every fixed step (these three only once OnFirstRun has run),
// OnDisable at once on deactivation, and at the deferred destroy OnDisable (if still enabled) and then
// OnDestroy (only for a component whose OnCreate ran). OnFocus and OnPause reach every enabled
// component. Objects outside a scene (templates) get no hooks. An exception escaping a hook is logged
// with the component and the hook, and the engine carries on.
//
// The lifetime (GetLifetime) ends at the Destroy call; bind callbacks to it (Delegate::Bind does so by
// itself, BindToLifetime for lambdas) so they are skipped once the component is gone.
//
// A component belongs to its object, which owns it; refer to it from elsewhere with `Ref<T>`. Do not
// reach `Object()` in a constructor: the engine attaches the component after building it; OnCreate is
// the place. Copying, for Instantiate, goes through `Clone` (see CopyableComponent) and then
// `RemapReferences`, which a component holding Refs overrides. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/core/StepHooks.h"

namespace engine {

class CloneContext;
class SceneObject;
class Transform;

class Component {
public:
    static constexpr std::uint32_t kNoClassIndex = static_cast<std::uint32_t>(-1);

    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // Identity.
    [[nodiscard]] SceneObject& Object() const { return *m_object; }
    [[nodiscard]] bool HasObject() const noexcept { return m_object != nullptr; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] const Lifetime& GetLifetime() const noexcept { return m_lifetime; }
    // True from the Destroy call on (on the component or any object above it).
    [[nodiscard]] bool IsDestroyed() const noexcept { return !m_lifetime.IsAlive(); }
    // The index of its class (ComponentClassIndex), given when it joins an object; kNoClassIndex before.
    [[nodiscard]] std::uint32_t ClassIndex() const noexcept { return m_classIndex; }

    // The enabled flag gates the steps and raises OnEnable/OnDisable; routines keep running.
    [[nodiscard]] bool IsEnabled() const noexcept { return m_enabled; }
    void SetEnabled(bool a_enabled);
    // Enabled, on an object active in the hierarchy, in a scene: the state in which steps run.
    [[nodiscard]] bool IsActiveAndEnabled() const noexcept { return m_enabledHooked; }

    // Routines run on this component; they stop when the object is deactivated or either is destroyed.
    // Starting one runs it at once up to its first wait. On an inactive or destroyed component the routine
    // does not start (a warning is logged) and the handle is empty.
    RoutineHandle StartRoutine(Routine a_routine);
    void StopRoutine(RoutineHandle a_handle);
    void StopAllRoutines();

    // Copying for Instantiate: a detached copy of the same type with the same serialised state.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;

    // Called by the template reader once it has written the component's serialised fields straight into
    // its members, so that the component can rebuild what it derives from them.
    virtual void OnFieldsRead() {}

protected:
    Component() = default;
    // Copies only the enabled flag: the copy is a new identity with its own lifetime and hook state.
    Component(const Component& a_other) : m_enabled(a_other.m_enabled) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstRun() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*a_hasFocus*/) {}
    virtual void OnPause(bool /*a_paused*/) {}
    // Called on a fresh copy once the whole copied tree exists; map Refs into the copy here.
    virtual void RemapReferences(const CloneContext& /*a_context*/) {}

private:
    static constexpr std::array<std::size_t, STEP_HOOK_COUNT> StepSlotsNone() {
        std::array<std::size_t, STEP_HOOK_COUNT> slots{};
        slots.fill(static_cast<std::size_t>(-1));
        return slots;
    }

    friend class CloneContext;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneObject;
    friend class FrameSteps;
    friend class StepList;
    friend struct StepHookProbe;

    SceneObject* m_object{};
    std::uint32_t m_classIndex{kNoClassIndex};
    // The frame walks it joins while enabled: every one unless it was built knowing its class.
    StepHookSet m_stepHooks{StepHookSet::All()};
    std::array<std::size_t, STEP_HOOK_COUNT> m_stepSlots{StepSlotsNone()};
    std::uint32_t m_routineCount{};
    bool m_enabled{true};
    bool m_created{};
    bool m_enabledHooked{};
    bool m_firstRunDone{};
    Lifetime m_lifetime;
};

// Implements Clone by copy construction; derive as `class Label : public CopyableComponent<Label, Graphic>`.
template <typename Derived, typename Base = Component> class CopyableComponent : public Base {
public:
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        StepHookProbe::Stamp<Derived>(static_cast<Component&>(*copy));
        return copy;
    }

protected:
    using Base::Base;
};

} // namespace engine
