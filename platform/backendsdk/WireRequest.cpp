/*
 * Converts a request between the SDK's builder form, the decoded record and the JSON object that
 * crosses to the service. From copies a built request, ToJson writes the record out, and FromJson
 * checks such an object and rebuilds the record. Both ways in derive the key through KeyOf, so the
 * key itself is never written to the JSON.
 */
#include "platform/backendsdk/WireRequest.h"

#include "platform/backendsdk/BackendRequest.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "platform/backendsdk/JsonText.h"

namespace platform::backendsdk {
namespace {

std::string KeyOf(RequestKind a_kind, const nlohmann::ordered_json& a_attributes) {
    if (a_kind != RequestKind::CustomEvent) return std::string(RequestKindName(a_kind));
    return StringMember(a_attributes, CustomEventRequest::s_eventKeyAttribute);
}

} // namespace

WireRequest WireRequest::From(const BackendRequest& a_request) {
    return WireRequest{a_request.Kind(), KeyOf(a_request.Kind(), a_request.Attributes()), a_request.Attributes(),
                       a_request.TimeLimitMs(), a_request.SecretAttributes()};
}

std::optional<WireRequest> WireRequest::FromJson(const nlohmann::ordered_json& a_json) {
    if (!a_json.is_object()) return std::nullopt;
    const auto kindName = a_json.find("kind");
    const auto attributes = a_json.find("attributes");
    if (kindName == a_json.end() || !kindName->is_string() || attributes == a_json.end() || !attributes->is_object())
        return std::nullopt;
    const std::optional<RequestKind> kind = ParseRequestKind(kindName->get<std::string>());
    if (!kind) return std::nullopt;

    // The key is worked out again from kind and attributes, so a "key" member in the JSON would
    // have no effect.
    WireRequest request{*kind, KeyOf(*kind, *attributes), *attributes, std::nullopt, {}};
    if (const auto limit = a_json.find("timeLimitMs"); limit != a_json.end()) {
        // An optional member that is present but mistyped rejects the whole request: 10000 is
        // taken, while 10000.5 or "10000" gives no value.
        if (!limit->is_number_integer()) return std::nullopt;
        request.m_timeLimitMs = limit->get<std::int64_t>();
    }
    if (const auto secrets = a_json.find("secretAttributes"); secrets != a_json.end()) {
        if (!secrets->is_array()) return std::nullopt;
        for (const nlohmann::ordered_json& name : *secrets) {
            if (!name.is_string()) return std::nullopt;
            request.m_secretAttributes.push_back(name.get<std::string>());
        }
    }
    return request;
}

nlohmann::ordered_json WireRequest::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["kind"] = RequestKindName(m_kind);
    json["attributes"] = m_attributes;
    if (m_timeLimitMs) json["timeLimitMs"] = *m_timeLimitMs;
    // Left out when empty; FromJson reads the absence back as an empty list.
    if (!m_secretAttributes.empty()) json["secretAttributes"] = m_secretAttributes;
    return json;
}

std::string WireRequest::AttributesText() const {
    return CompactJson(m_attributes);
}

nlohmann::ordered_json WireRequest::RedactedAttributes() const {
    nlohmann::ordered_json redacted = m_attributes;
    // The check comes first because operator[] would add a missing name to the copy.
    for (const std::string& name : m_secretAttributes)
        if (redacted.contains(name)) redacted[name] = "***";
    return redacted;
}

} // namespace platform::backendsdk
