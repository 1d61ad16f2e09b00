/*
 * Each component records its own slot for this list's hook, so repeated adds and removes are
 * no-ops and removal needs no search.
 */
#include "engine/core/StepList.h"

#include "engine/core/Component.h"

namespace engine {

void StepList::Add(Component& a_component) {
    std::size_t& slot = SlotOf(a_component);
    if (slot != SlotList<Component>::NoSlot) return;
    slot = m_list.Add(a_component);
}

void StepList::Remove(Component& a_component) {
    std::size_t& slot = SlotOf(a_component);
    if (slot == SlotList<Component>::NoSlot) return;
    m_list.RemoveAt(slot);
    slot = SlotList<Component>::NoSlot;
    // Three holes in five slots trigger a squeeze, two in four do not; during a walk Compact
    // returns at once.
    if (m_list.Holes() * 2 > m_list.Slots())
        m_list.Compact([this](Component* a_moved, std::size_t a_slot) { Moved(*a_moved, a_slot); });
}

void StepList::Moved(Component& a_component, std::size_t a_slot) const {
    SlotOf(a_component) = a_slot;
}

std::size_t& StepList::SlotOf(Component& a_component) const {
    return a_component.m_stepSlots[m_hook];
}

} // namespace engine
