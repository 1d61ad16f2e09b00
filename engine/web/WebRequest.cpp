/*
 * Forwards the handle's queries to the shared request state and abandons that state whenever the
 * handle lets go of it.
 */
#include "engine/web/WebRequest.h"

#include <utility>

#include "engine/web/WebRequestState.h"

namespace engine {

WebRequest::WebRequest(std::shared_ptr<WebRequestState> a_state) : m_state(std::move(a_state)) {}

WebRequest& WebRequest::operator=(WebRequest&& a_other) noexcept {
    // Without this test, moving a handle onto itself would abandon the request it is meant to
    // keep.
    if (this != &a_other) {
        Abandon();
        m_state = std::move(a_other.m_state);
    }
    return *this;
}

WebRequest::~WebRequest() {
    Abandon();
}

bool WebRequest::IsDone() const {
    return m_state && m_state->IsDone();
}

const WebResponse* WebRequest::Response() const {
    return IsDone() ? &m_state->Response() : nullptr;
}

void WebRequest::Abandon() {
    if (m_state) m_state->Abandon();
    m_state.reset();
}

} // namespace engine
