/*
 * Adapts an in-process backend to the service interface, answering each request before Receive
 * returns.
 */
#include "platform/backendsdk/LocalBackendService.h"

#include <stdexcept>

namespace platform::backendsdk {

LocalBackendService::LocalBackendService(std::unique_ptr<LocalBackend> a_backend) : m_backend(std::move(a_backend)) {
    if (!m_backend) throw std::invalid_argument("LocalBackendService: needs a backend");
}

void LocalBackendService::Connect(BackendServiceLink a_link) {
    // Copied, since the parameter is moved into Attach next and the member is still needed for
    // both availability reports.
    m_link = a_link;
    m_backend->Attach(std::move(a_link));
    m_link->ReportAvailability(Availability::Available);
}

void LocalBackendService::Disconnect() {
    // Without a connection there is nothing to detach, so a repeated Disconnect does nothing.
    if (!m_link) return;
    m_backend->Detach();
    m_link->ReportAvailability(Availability::Unavailable);
    m_link.reset();
}

void LocalBackendService::Receive(const nlohmann::ordered_json& a_request, BackendReply a_reply) {
    a_reply.Answer(m_backend->Answer(a_request));
}

} // namespace platform::backendsdk
