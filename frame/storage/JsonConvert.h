#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace frame {

// The app's one JSON converter: stored entries, backend answers and server-message data all pass here.
// Reading starts from the record's defaults, keeps them for missing members and ignores unknown ones;
// text that is not JSON of the record throws engine::json::JsonError.
class JsonConvert {
public:
    JsonConvert() = delete;

    // The compact JSON text of a record.
    template <typename T> [[nodiscard]] static std::string SerializeObject(const T& a_object) {
        return engine::json::Serialize(a_object);
    }

    // A new record filled from the text; the empty text is no record at all.
    template <typename T> [[nodiscard]] static std::optional<T> DeserializeObject(std::string_view a_text) {
        return engine::json::Deserialize<T>(a_text);
    }
};

} // namespace frame
