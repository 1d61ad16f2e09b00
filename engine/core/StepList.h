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
#include <vector>

namespace engine {

class Component;

class StepList {
public:
    StepList() = default;
    StepList(const StepList&) = delete;
    StepList& operator=(const StepList&) = delete;

    void Add(Component& a_component);
    void Remove(Component& a_component);
    [[nodiscard]] std::size_t Count() const noexcept { return m_slots.size() - m_holes; }

    template <typename Fn>
    void ForEach(Fn&& a_fn) {
        ++m_walkDepth;
        const std::size_t count = m_slots.size();
        for (std::size_t index = 0; index < count; ++index)
            if (Component* component = m_slots[index]) a_fn(*component);
        --m_walkDepth;
        if (m_walkDepth == 0 && m_holes > 0) Compact();
    }

private:
    void Compact();

    std::vector<Component*> m_slots{};
    std::size_t m_holes{};
    int m_walkDepth{};
};

} // namespace engine
