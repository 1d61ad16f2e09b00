/*
 * Forwards to the event system at each call, keeping no copy; data built without an event system
 * answers null.
 */
#include "engine/ui/EventData.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

PointerInput* BaseEventData::Input() const {
    return m_eventSystem != nullptr ? m_eventSystem->ProcessingInput() : nullptr;
}

SceneObject* BaseEventData::SelectedObject() const {
    return m_eventSystem != nullptr ? m_eventSystem->CurrentSelectedGameObject() : nullptr;
}

} // namespace engine::ui
