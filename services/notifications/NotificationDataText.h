#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace services {

// The data of a server message or a push payload is a JSON text in which every double quote is written as
// this mask; nothing else is escaped.
inline constexpr std::string_view NOTIFICATION_JSON_MASK_TO_REPLACE{"@@@###"};

// a_masked with every mask replaced by a double quote.
[[nodiscard]] std::string UnmaskNotificationJson(std::string_view a_masked);

// Reads an unmasked data text into its event record. Throws std::invalid_argument for an empty text and
// engine::json::JsonError for text that is not JSON of the record.
template <typename T> [[nodiscard]] T ParseNotificationData(std::string_view a_text) {
    if (a_text.empty()) throw std::invalid_argument("the notification carries no data");
    return engine::json::FromJson<T>(engine::json::Parse(a_text));
}

} // namespace services
