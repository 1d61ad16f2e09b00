/*
 * Collects a request's attributes and keeps the list of secret names in step with them. The typed
 * setters of the builder all end in Put or PutTimeLimit, which check their input before they
 * change anything.
 */
#include "platform/backendsdk/BackendRequest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace platform::backendsdk {

BackendRequest::BackendRequest(RequestKind a_kind) : m_kind(a_kind) {}

void BackendRequest::Put(std::string_view a_name, nlohmann::ordered_json a_value, Secrecy a_secrecy) {
    if (a_name.empty()) throw std::invalid_argument("BackendRequest: an attribute needs a name");
    std::string name(a_name);
    // The latest Put decides: a name set as secret twice is listed once, and setting it as plain
    // afterwards takes it off the list.
    const auto secret = std::find(m_secretAttributes.begin(), m_secretAttributes.end(), name);
    if (a_secrecy == Secrecy::Secret && secret == m_secretAttributes.end()) m_secretAttributes.push_back(name);
    if (a_secrecy == Secrecy::Plain && secret != m_secretAttributes.end()) m_secretAttributes.erase(secret);
    m_attributes[std::move(name)] = std::move(a_value);
}

void BackendRequest::PutTimeLimit(std::int64_t a_milliseconds) {
    if (a_milliseconds < 0) throw std::invalid_argument("BackendRequest: a time limit cannot be negative");
    m_timeLimitMs = a_milliseconds;
}

double BackendRequest::WireNumber(float a_value) {
    // Not-a-number and infinities have no JSON form; nlohmann writes them as null, which is what they stay.
    if (!std::isfinite(a_value)) return static_cast<double>(a_value);
    // Ample for the shortest text of any float. No terminator is written, so the parse below ends
    // at written.ptr.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, a_value);
    double value = static_cast<double>(a_value);
    // Reading the text back as a double drops the digits that widening adds: 2.7f gives 2.7, not
    // 2.7000000476837158.
    std::from_chars(text, written.ptr, value);
    return value;
}

void BackendRequest::RequireObject(std::string_view a_name, const nlohmann::ordered_json& a_value) {
    if (!a_value.is_object())
        throw std::invalid_argument("BackendRequest: attribute \"" + std::string(a_name) +
                                    "\" must be a JSON object; wrap a list as {\"items\": [...]}");
}

} // namespace platform::backendsdk
