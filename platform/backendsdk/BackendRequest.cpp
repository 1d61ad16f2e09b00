#include "platform/backendsdk/BackendRequest.h"

#include <algorithm>
#include <stdexcept>

namespace platform::backendsdk {

BackendRequest::BackendRequest(RequestKind a_kind) : m_kind(a_kind) {}

void BackendRequest::Put(std::string_view a_name, nlohmann::ordered_json a_value, Secrecy a_secrecy) {
    if (a_name.empty()) throw std::invalid_argument("BackendRequest: an attribute needs a name");
    std::string name(a_name);
    const auto secret = std::find(m_secretAttributes.begin(), m_secretAttributes.end(), name);
    if (a_secrecy == Secrecy::Secret && secret == m_secretAttributes.end()) m_secretAttributes.push_back(name);
    if (a_secrecy == Secrecy::Plain && secret != m_secretAttributes.end()) m_secretAttributes.erase(secret);
    m_attributes[std::move(name)] = std::move(a_value);
}

void BackendRequest::PutTimeLimit(std::int64_t a_milliseconds) {
    if (a_milliseconds < 0) throw std::invalid_argument("BackendRequest: a time limit cannot be negative");
    m_timeLimitMs = a_milliseconds;
}

void BackendRequest::RequireObject(std::string_view a_name, const nlohmann::ordered_json& a_value) {
    if (!a_value.is_object())
        throw std::invalid_argument("BackendRequest: attribute \"" + std::string(a_name) +
                                    "\" must be a JSON object; wrap a list as {\"items\": [...]}");
}

} // namespace platform::backendsdk
