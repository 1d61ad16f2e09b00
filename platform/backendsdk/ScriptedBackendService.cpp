/*
 * Plays a backend from prepared answers and records the requests it receives. Receive parses a
 * request, stores it and picks an answer by its key: queued answers first, then the key's handler,
 * then an error answer. Pushed messages need the link that Connect stores and Disconnect clears.
 * The scripted availability is kept apart from the link, so a value set before connecting is
 * reported once Connect comes.
 */
#include "platform/backendsdk/ScriptedBackendService.h"

#include "engine/core/Log.h"
#include "platform/backendsdk/BackendMessages.h"

namespace platform::backendsdk {

void ScriptedBackendService::QueueAnswer(std::string_view a_key, ScriptedAnswer a_answer) {
    auto queue = m_queues.find(a_key);
    // A missing queue is created on first use; emplace returns a pair whose first is the iterator
    // to it.
    if (queue == m_queues.end()) queue = m_queues.emplace(std::string(a_key), std::deque<ScriptedAnswer>{}).first;
    queue->second.push_back(std::move(a_answer));
}

void ScriptedBackendService::SetHandler(std::string_view a_key, Handler a_handler) {
    // A second handler for the same key replaces the first.
    m_handlers.insert_or_assign(std::string(a_key), std::move(a_handler));
}

// Returns copies in order of arrival, so the result is unaffected by later requests.
std::vector<WireRequest> ScriptedBackendService::RequestsFor(std::string_view a_key) const {
    std::vector<WireRequest> found;
    for (const WireRequest& request : m_requests)
        if (request.m_key == a_key) found.push_back(request);
    return found;
}

void ScriptedBackendService::SetAvailability(Availability a_availability) {
    m_availability = a_availability;
    if (m_link) m_link->ReportAvailability(a_availability);
}

void ScriptedBackendService::PushScriptMessage(std::string_view a_extCode, std::string_view a_dataText) {
    if (const BackendServiceLink* link = ConnectedLink("script message"))
        link->PushMessage(ScriptMessage::MakeJson(a_extCode, a_dataText));
}

void ScriptedBackendService::PushUploadComplete(std::string_view a_uploadId, std::string_view a_originalFileName) {
    if (const BackendServiceLink* link = ConnectedLink("upload-complete message"))
        link->PushMessage(UploadCompleteMessage::MakeJson(a_uploadId, a_originalFileName));
}

void ScriptedBackendService::PushMessageText(std::string a_text) {
    if (const BackendServiceLink* link = ConnectedLink("message text")) link->PushMessageText(std::move(a_text));
}

void ScriptedBackendService::Connect(BackendServiceLink a_link) {
    m_link = std::move(a_link);
    // Reports through the member, as a_link has been moved from.
    m_link->ReportAvailability(m_availability);
}

void ScriptedBackendService::Disconnect() {
    if (!m_link) return;
    // Leaves m_availability alone, so the next Connect reports the scripted value again. The
    // report must precede the reset, which destroys the link.
    m_link->ReportAvailability(Availability::Unavailable);
    m_link.reset();
}

void ScriptedBackendService::Receive(const nlohmann::ordered_json& a_request, BackendReply a_reply) {
    std::optional<WireRequest> request = WireRequest::FromJson(a_request);
    if (!request) {
        // The SDK only sends well-formed requests; this guards the fake against being driven by hand.
        engine::Log::Warning("ScriptedBackendService: received a malformed request; it stays unanswered");
        return;
    }
    // Recorded before an answer is chosen, so a handler that calls RequestsFor already finds the
    // current request, and one with no scripted answer is recorded too.
    m_requests.push_back(*request);
    NextAnswer(*request).AnswerThrough(a_reply);
}

// With two queued answers and a handler for a key, the first two requests take the queued answers
// in order and the third goes to the handler.
ScriptedAnswer ScriptedBackendService::NextAnswer(const WireRequest& a_request) {
    // A used-up queue stays in the map, so finding it is not enough: front() on an empty deque is
    // undefined.
    if (const auto queue = m_queues.find(a_request.m_key); queue != m_queues.end() && !queue->second.empty()) {
        // Moved out first, because pop_front destroys the element.
        ScriptedAnswer answer = std::move(queue->second.front());
        queue->second.pop_front();
        return answer;
    }
    if (const auto handler = m_handlers.find(a_request.m_key); handler != m_handlers.end())
        return handler->second(a_request);
    // The request still gets an error answer, so a forgotten script shows up at once instead of as
    // a time-out.
    engine::Log::Warning("ScriptedBackendService: no scripted answer for " + a_request.m_key);
    return ScriptedAnswer::WithErrors({{"error", "no scripted answer for " + a_request.m_key}});
}

const BackendServiceLink* ScriptedBackendService::ConnectedLink(std::string_view a_what) const {
    // Points into m_link, so it holds only until the next Connect or Disconnect; callers use it at
    // once and do not keep it.
    if (m_link) return &*m_link;
    engine::Log::Warning("ScriptedBackendService: a " + std::string(a_what) +
                         " pushed while the SDK is not connected is dropped");
    return nullptr;
}

} // namespace platform::backendsdk
