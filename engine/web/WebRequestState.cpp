#include "engine/web/WebRequestState.h"

#include <utility>

namespace engine {

WebRequestState::WebRequestState(WebRequestDescription a_description, WebRequest::Callback a_onDone)
    : m_description(std::move(a_description)), m_onDone(std::move(a_onDone)) {}

void WebRequestState::Abandon() {
    m_abandoned.store(true, std::memory_order_release);
    m_onDone = nullptr;
}

void WebRequestState::Complete(WebResponse a_response) {
    if (IsAbandoned()) return;
    m_response = std::move(a_response);
    m_done = true;
    // Moved out before it runs: the callback may destroy the handle that owns this state.
    const WebRequest::Callback onDone = std::exchange(m_onDone, nullptr);
    if (onDone) onDone(m_response);
}

} // namespace engine
