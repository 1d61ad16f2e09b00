#include "engine/ui/EventTrigger.h"

namespace engine::ui {

EventTrigger::EventTrigger(const EventTrigger& a_other) : CopyableComponent(a_other) {
    for (const auto& entry : a_other.m_entries)
        AddEntry(entry->m_eventId);
}

UiEvent<BaseEventData&>& EventTrigger::AddEntry(EventTriggerType a_eventId) {
    return m_entries.emplace_back(std::make_unique<Entry>(Entry{.m_eventId = a_eventId}))->m_callback;
}

void EventTrigger::Run(EventTriggerType a_eventId, BaseEventData& a_data) {
    // By index over the entries present now: entries added by a listener wait for the next event.
    const std::size_t count = m_entries.size();
    for (std::size_t index = 0; index < count; ++index)
        if (m_entries[index]->m_eventId == a_eventId) m_entries[index]->m_callback.Invoke(a_data);
}

} // namespace engine::ui
