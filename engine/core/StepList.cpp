#include "engine/core/StepList.h"

#include "engine/core/Component.h"

namespace engine {

void StepList::Add(Component& a_component) {
    if (a_component.m_stepSlot != SlotList<Component>::NoSlot) return;
    a_component.m_stepSlot = m_list.Add(a_component);
}

void StepList::Remove(Component& a_component) {
    if (a_component.m_stepSlot == SlotList<Component>::NoSlot) return;
    m_list.RemoveAt(a_component.m_stepSlot);
    a_component.m_stepSlot = SlotList<Component>::NoSlot;
    if (m_list.Holes() * 2 > m_list.Slots()) m_list.Compact(&Moved);
}

void StepList::Moved(Component* a_component, std::size_t a_slot) {
    a_component->m_stepSlot = a_slot;
}

} // namespace engine
