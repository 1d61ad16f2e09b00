#pragma once
// The enabled components of a runtime that one frame walk visits, in the order they were enabled.
//
//   StepList frames(StepHook::Frame);
//   frames.Add(component);                                 // on OnEnable
//   frames.ForEach([](Component& c) { /* a step */ });     // walks the components present when it began
//   frames.Remove(component);                              // on OnDisable; safe during a walk
//
// A removal during a walk leaves a hole that the walk skips; holes are squeezed out once no walk runs,
// keeping the order. Each list keeps its members' slots in the component, under its hook, so a component
// can be in one list per hook (FrameSteps). Adding and walking allocate nothing once the list has grown.
// Engine-internal; main thread only.

#include <cstddef>

#include "engine/core/SlotList.h"
#include "engine/core/StepHooks.h"

namespace engine {

class Component;

class StepList {
public:
    explicit StepList(StepHook a_hook = StepHook::Frame) : m_hook(static_cast<std::size_t>(a_hook)) {}
    StepList(const StepList&) = delete;
    StepList& operator=(const StepList&) = delete;

    void Add(Component& a_component);
    void Remove(Component& a_component);
    [[nodiscard]] std::size_t Count() const noexcept { return m_list.Count(); }

    template <typename Fn> void ForEach(Fn&& a_fn) {
        m_list.ForEach(a_fn, [this](Component* a_component, std::size_t a_slot) { Moved(*a_component, a_slot); });
    }

private:
    // Keeps the component's own record of its slot in step with the squeeze.
    void Moved(Component& a_component, std::size_t a_slot) const;
    [[nodiscard]] std::size_t& SlotOf(Component& a_component) const;

    SlotList<Component> m_list;
    std::size_t m_hook;
};

} // namespace engine
