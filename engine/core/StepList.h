#pragma once
// The enabled components of a runtime, in the order they were enabled: what the frame steps walk.
//
//   steps.Add(component);                                 // on OnEnable
//   steps.ForEach([](Component& c) { /* a step */ });     // walks the components present when it began
//   steps.Remove(component);                              // on OnDisable; safe during a walk
//
// A removal during a walk leaves a hole that the walk skips; holes are squeezed out once no walk runs,
// keeping the order. Adding and walking allocate nothing once the list has grown. Engine-internal;
// main thread only.

#include <cstddef>

#include "engine/core/SlotList.h"

namespace engine {

class Component;

class StepList {
public:
    StepList() = default;
    StepList(const StepList&) = delete;
    StepList& operator=(const StepList&) = delete;

    void Add(Component& a_component);
    void Remove(Component& a_component);
    [[nodiscard]] std::size_t Count() const noexcept { return m_list.Count(); }

    template <typename Fn> void ForEach(Fn&& a_fn) { m_list.ForEach(a_fn, &Moved); }

private:
    // Keeps the component's own record of its slot in step with the squeeze.
    static void Moved(Component* a_component, std::size_t a_slot);

    SlotList<Component> m_list;
};

} // namespace engine
