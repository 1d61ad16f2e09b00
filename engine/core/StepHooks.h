#pragma once
// The hooks the frame delivers by walking the enabled components, and, for a component class, which of them
// it overrides: a walk visits only the components whose class has something to do in it.
//
//   constexpr StepHookSet hooks = StepHookProbe::Of<Spinner>();   // Spinner overrides only OnFrame
//   static_assert(hooks.Has(StepHook::Frame) && !hooks.Has(StepHook::AfterFrame));
//
// A hook counts as overridden unless the class is shown to inherit Component's own: an override the probe
// cannot see (a private one) counts, so the walks never skip a class that does something. A component whose
// class is not known (attached as a plain Component) is in every walk. Engine-internal.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

enum class StepHook : std::uint8_t { FirstRun, Frame, AfterFrame, PhysicsStep, Focus, Pause };
inline constexpr std::size_t STEP_HOOK_COUNT = 6;

class StepHookSet {
public:
    [[nodiscard]] static constexpr StepHookSet All() noexcept { return StepHookSet((1u << STEP_HOOK_COUNT) - 1u); }

    constexpr StepHookSet() noexcept = default;
    constexpr void Add(StepHook a_hook) noexcept { m_bits |= Bit(a_hook); }
    [[nodiscard]] constexpr bool Has(StepHook a_hook) const noexcept { return (m_bits & Bit(a_hook)) != 0; }
    constexpr bool operator==(const StepHookSet&) const noexcept = default;

private:
    constexpr explicit StepHookSet(unsigned a_bits) noexcept : m_bits(static_cast<std::uint8_t>(a_bits)) {}
    [[nodiscard]] static constexpr std::uint8_t Bit(StepHook a_hook) noexcept {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(a_hook));
    }

    std::uint8_t m_bits{};
};

// A friend of Component, so that it may name Component's protected hooks through a derived class.
struct StepHookProbe {
    template <typename T> [[nodiscard]] static constexpr StepHookSet Of() {
        // The first run is due to every component, as it opens the other steps; this says only whether the
        // class does something in it.
        StepHookSet hooks;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFirstRun), void (Component::*)()>; })
            hooks.Add(StepHook::FirstRun);
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>; })
            hooks.Add(StepHook::Frame);
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>; })
            hooks.Add(StepHook::AfterFrame);
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>; })
            hooks.Add(StepHook::PhysicsStep);
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFocus), void (Component::*)(bool)>; })
            hooks.Add(StepHook::Focus);
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnPause), void (Component::*)(bool)>; })
            hooks.Add(StepHook::Pause);
        return hooks;
    }

    // Gives a component built as T the hooks of T; the engine calls it where it builds components.
    template <typename T, typename C> static void Stamp(C& a_component) { a_component.m_stepHooks = Of<T>(); }
};

} // namespace engine
