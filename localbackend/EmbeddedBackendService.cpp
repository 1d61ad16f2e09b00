#include "localbackend/EmbeddedBackendService.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/backendsdk/WireRequest.h"

namespace localbackend {
namespace {

using Json = nlohmann::ordered_json;

// A value of another kind than a_value, so that no reader takes it for what it expected.
Json OfAnotherKind(const Json& a_value) {
    switch (a_value.type()) {
    case Json::value_t::object:
        return "{malformed";
    case Json::value_t::array:
        return Json::object();
    case Json::value_t::string:
        return 7;
    case Json::value_t::null:
        return Json::array();
    default:
        return "7";
    }
}

// Every member of the answer and of its script data; the script data stays an object, so that each event's
// own reader meets the wrong values.
void Malform(Json& a_answer) {
    for (auto& [name, value] : a_answer.items()) {
        if (name != "scriptData" || !value.is_object()) {
            value = OfAnotherKind(value);
            continue;
        }
        for (auto& [member, data] : value.items())
            data = OfAnotherKind(data);
    }
}

// Removes the first entry of a_keys that a_key names; whether there was one.
bool TakeKey(std::set<std::string, std::less<>>& a_keys, const std::string& a_key) {
    const auto found = a_keys.find(a_key);
    if (found == a_keys.end()) return false;
    a_keys.erase(found);
    return true;
}

} // namespace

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

void EmbeddedBackendService::MalformNextAnswer(std::string_view a_key) {
    m_answersToMalform.emplace(a_key);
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
    if (request && TakeKey(m_answersToLose, request->m_key)) {
        engine::Log::Message("LocalBackend: the answer to " + request->m_key + " is lost on purpose");
        return;
    }
    if (request && answer.is_object() && !answer.contains("errors") && TakeKey(m_answersToMalform, request->m_key)) {
        Malform(answer);
        engine::Log::Message("LocalBackend: the answer to " + request->m_key + " is malformed on purpose");
    }
    a_reply.Answer(std::move(answer), static_cast<double>(m_answerDelayMs) / 1000.0);
}

} // namespace localbackend
