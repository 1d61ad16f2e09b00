/*
 * Queues focus and pause changes in one shared order and applies each to the delivered state.
 */
#include "engine/device/ApplicationState.h"

namespace engine {

void ApplicationState::QueueFocus(bool a_hasFocus) {
    // Compared with the queued state, not m_hasFocus: losing and regaining focus before a delivery
    // queues both changes.
    if (a_hasFocus == m_queuedFocus) return;
    m_queuedFocus = a_hasFocus;
    m_pending.push_back({ApplicationChange::Focus, a_hasFocus});
}

void ApplicationState::QueuePause(bool a_paused) {
    if (a_paused == m_queuedPaused) return;
    m_queuedPaused = a_paused;
    m_pending.push_back({ApplicationChange::Pause, a_paused});
}

void ApplicationState::Take(ApplicationEvent a_event) noexcept {
    if (a_event.m_change == ApplicationChange::Focus)
        m_hasFocus = a_event.m_value;
    else
        m_paused = a_event.m_value;
}

} // namespace engine
