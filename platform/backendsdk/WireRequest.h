#pragma once
// A request as it travels to the backend service: a JSON object, the seam between the SDK and whatever answers.
//
//   {"kind": "CustomEventRequest",
//    "attributes": {"eventKey": "Store_BuyDudid", "subcategoryId": 3, "itemId": 12, "payMode": 1},
//    "timeLimitMs": 10000,                     // only when the request set one
//    "secretAttributes": ["password"]}         // only when some attribute is secret
//
// "kind" is one of RequestKindName's texts. The attributes keep the order in which the caller set them; a custom
// event's "eventKey" is always first. Services answer from "kind" and "attributes"; the time limit is the SDK's
// business and informs only. WireRequest is the decoded record, also what the scripted fake records.
// Plain copyable record; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backendsdk/RequestKind.h"

namespace platform::backendsdk {

class BackendRequest;

struct WireRequest {
    RequestKind m_kind{RequestKind::CustomEvent};
    // The custom event's key, or the kind's name (e.g. "AuthenticationRequest") for the other kinds.
    std::string m_key;
    nlohmann::ordered_json m_attributes = nlohmann::ordered_json::object();
    std::optional<std::int64_t> m_timeLimitMs{};
    std::vector<std::string> m_secretAttributes{};

    [[nodiscard]] static WireRequest From(const BackendRequest& a_request);
    // No value for anything but a well-formed wire request.
    [[nodiscard]] static std::optional<WireRequest> FromJson(const nlohmann::ordered_json& a_json);

    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // The compact attribute text, as golden comparisons read it: {"eventKey":"Tapper_ScoreHit"}.
    [[nodiscard]] std::string AttributesText() const;
    // The attributes with every secret value written as "***", for printing traffic.
    [[nodiscard]] nlohmann::ordered_json RedactedAttributes() const;
};

} // namespace platform::backendsdk
