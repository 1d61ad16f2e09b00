#include "engine/core/StepList.h"

#include "engine/core/Component.h"

namespace engine {
namespace {
constexpr std::size_t NO_SLOT = static_cast<std::size_t>(-1);
}

void StepList::Add(Component& a_component) {
    if (a_component.m_stepSlot != NO_SLOT) return;
    a_component.m_stepSlot = m_slots.size();
    m_slots.push_back(&a_component);
}

void StepList::Remove(Component& a_component) {
    if (a_component.m_stepSlot == NO_SLOT) return;
    m_slots[a_component.m_stepSlot] = nullptr;
    a_component.m_stepSlot = NO_SLOT;
    ++m_holes;
    if (m_walkDepth == 0 && m_holes * 2 > m_slots.size()) Compact();
}

void StepList::Compact() {
    std::size_t kept = 0;
    for (Component* component : m_slots) {
        if (component == nullptr) continue;
        component->m_stepSlot = kept;
        m_slots[kept++] = component;
    }
    m_slots.resize(kept);
    m_holes = 0;
}

} // namespace engine
