#pragma once
// Defensive reads and writes of the JSON objects the app and the native text-edit plug-in exchange.
// Both sides treat what the other sends as outside input: a member that is absent or of another type
// reads as nothing, and text that is not JSON is no object at all.
//
//   const std::optional<Json> message = EditMessageJson::ParseObject(text);
//   const std::optional<std::string> msg = EditMessageJson::Text(*message, "msg");
//
// Pure functions; any thread.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::nativeedit {

class EditMessageJson {
public:
    using Json = nlohmann::ordered_json;

    EditMessageJson() = delete;

    // Nothing for text that is not one JSON object (or nests deeper than the engine's limit).
    [[nodiscard]] static std::optional<Json> ParseObject(std::string_view a_text);
    // Compact, with replacement characters for text that is not UTF-8, so writing never fails.
    [[nodiscard]] static std::string Write(const Json& a_object);

    [[nodiscard]] static std::optional<std::string> Text(const Json& a_object, std::string_view a_name);
    [[nodiscard]] static std::optional<bool> Flag(const Json& a_object, std::string_view a_name);
    // A finite number, integer or not.
    [[nodiscard]] static std::optional<double> Number(const Json& a_object, std::string_view a_name);
    // An integer member that fits an int.
    [[nodiscard]] static std::optional<int> Integer(const Json& a_object, std::string_view a_name);
};

} // namespace platform::nativeedit
