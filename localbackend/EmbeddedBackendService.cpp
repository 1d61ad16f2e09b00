#include "localbackend/EmbeddedBackendService.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/backendsdk/WireRequest.h"

namespace localbackend {

using platform::backendsdk::Availability;

EmbeddedBackendService::EmbeddedBackendService(std::unique_ptr<EmbeddedBackend> a_backend)
    : m_backend(std::move(a_backend)) {
    if (!m_backend) throw std::invalid_argument("EmbeddedBackendService: needs a backend");
}

void EmbeddedBackendService::GoDown() {
    if (m_down) return;
    m_down = true;
    if (!m_link) return;
    m_backend->Detach();
    m_link->ReportAvailability(Availability::Unavailable);
}

void EmbeddedBackendService::ComeUp() {
    if (!m_down) return;
    m_down = false;
    if (!m_link) return;
    m_backend->Attach(*m_link);
    m_link->ReportAvailability(Availability::Available);
}

void EmbeddedBackendService::SetAnswerDelayMs(std::int64_t a_milliseconds) {
    if (a_milliseconds < 0) throw std::invalid_argument("EmbeddedBackendService: the answer delay cannot be negative");
    m_answerDelayMs = a_milliseconds;
}

void EmbeddedBackendService::LoseNextAnswer(std::string_view a_key) {
    m_answersToLose.emplace(a_key);
}

void EmbeddedBackendService::Unauthorise() {
    m_backend->EndSession();
}

void EmbeddedBackendService::Connect(platform::backendsdk::BackendServiceLink a_link) {
    m_link = std::move(a_link);
    if (m_down) {
        m_link->ReportAvailability(Availability::Unavailable);
        return;
    }
    m_backend->Attach(*m_link);
    m_link->ReportAvailability(Availability::Available);
}

void EmbeddedBackendService::Disconnect() {
    if (!m_link) return;
    m_backend->Detach();
    m_link->ReportAvailability(Availability::Unavailable);
    m_link.reset();
}

void EmbeddedBackendService::Receive(const nlohmann::ordered_json& a_request,
                                     platform::backendsdk::BackendReply a_reply) {
    // A backend that went down after the send never hears the request; the SDK's time limit ends it.
    if (m_down) return;
    nlohmann::ordered_json answer = m_backend->Answer(a_request);
    const std::optional<platform::backendsdk::WireRequest> request =
        platform::backendsdk::WireRequest::FromJson(a_request);
    if (request) {
        if (const auto lost = m_answersToLose.find(request->m_key); lost != m_answersToLose.end()) {
            m_answersToLose.erase(lost);
            engine::Log::Message("LocalBackend: the answer to " + request->m_key + " is lost on purpose");
            return;
        }
    }
    a_reply.Answer(std::move(answer), static_cast<double>(m_answerDelayMs) / 1000.0);
}

} // namespace localbackend
