#pragma once
// The shapes of the embedded backend's answers and readers of the attributes it is sent.
//
//   return ScriptDataAnswer({{"compilationNumber", 29}});          // {"scriptData":{"compilationNumber":29}}
//   return CodeError("LengthExceeded", {{"min", 4}});               // {"errors":{"error":{"code":…,"data":…}}}
//   const std::optional<std::string> email = TextAttribute(attributes, "email");
//
// Error codes are the client's error names, written as it parses them. Script message data is JSON text in
// which every double quote is written "@@@###". Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace localbackend {

using Json = nlohmann::ordered_json;

// Answers ------------------------------------------------------------------------------------------------
[[nodiscard]] Json ScriptDataAnswer(Json a_scriptData = Json::object());
// An error the client maps by its code; a_data holds the code's payload fields.
[[nodiscard]] Json CodeError(std::string_view a_code, Json a_data = Json::object());
// An error without a code: the client reads its text, or maps it by the answer's kind.
[[nodiscard]] Json PlainError(std::string_view a_member, std::string_view a_text);
// The answer to any request that needs a signed-in session and has none.
[[nodiscard]] Json NotAuthorizedError();
[[nodiscard]] bool IsErrorAnswer(const Json& a_answer);

// Attributes ---------------------------------------------------------------------------------------------
// Each gives nothing when the attribute is absent or of another kind.
[[nodiscard]] std::optional<std::string> TextAttribute(const Json& a_attributes, std::string_view a_name);
[[nodiscard]] std::optional<std::int64_t> IntegerAttribute(const Json& a_attributes, std::string_view a_name);
// An integer or a floating number.
[[nodiscard]] std::optional<double> NumberAttribute(const Json& a_attributes, std::string_view a_name);
[[nodiscard]] const Json* ObjectAttribute(const Json& a_attributes, std::string_view a_name);
// A record attribute read through its fields; nothing when it is absent or does not read as the record.
template <typename Record>
[[nodiscard]] std::optional<Record> RecordAttribute(const Json& a_attributes, std::string_view a_name) {
    const Json* object = ObjectAttribute(a_attributes, a_name);
    if (!object) return std::nullopt;
    try {
        return engine::json::FromJson<Record>(*object);
    } catch (const engine::json::JsonError&) {
        return std::nullopt;
    }
}

// Compact JSON text; text that is not UTF-8 is written with replacement characters instead of throwing.
[[nodiscard]] std::string CompactText(const Json& a_json);

// Script messages ----------------------------------------------------------------------------------------
// The record as compact JSON text with every double quote written as "@@@###".
[[nodiscard]] std::string MaskedDataText(const Json& a_record);

} // namespace localbackend
