#pragma once
// The engine's JSON utility: records to compact JSON text and back, and the game's plain reads.
//
//   const std::string text = engine::json::Serialize(medals);                      // {"bronze":1,"silver":0,"gold":2}
//   const std::optional<Medals> back = engine::json::Deserialize<Medals>(text);    // "" gives nothing
//   const engine::json::Json answer = engine::json::Parse(body);
//   if (answer.contains("player")) engine::json::FromJson(answer["player"], player);
//
// Records declare their fields with FieldList (FieldList.h); ValueCodec.h lists the value kinds. Reading
// starts from the record's current (for Deserialize: default) values, keeps them for missing members
// and ignores unknown ones. Every failure throws JsonError; FromJson leaves the record unchanged when it
// throws. Parsing stops at MaxDepth nested arrays and objects. Json itself is nlohmann::ordered_json, whose
// own accessors (at, get) throw the library's exceptions, not JsonError. Pure functions; any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonError.h"
#include "engine/json/ValueCodec.h"

namespace engine::json {

// Deeper text than any record of ours is refused rather than risking the stack of the code that walks it.
inline constexpr std::size_t MaxDepth = 512;

// Text
[[nodiscard]] Json Parse(std::string_view a_text);
// Compact, no white space between tokens; texts that are not UTF-8 throw.
[[nodiscard]] std::string Dump(const Json& a_json);

// Values and records
template <typename T> [[nodiscard]] Json ToJson(const T& a_value) {
    return ValueCodec<T>::Write(a_value);
}

template <typename T> void FromJson(const Json& a_json, T& a_value) {
    T value = a_value;
    ValueCodec<T>::Read(a_json, value, JsonPath::Root());
    a_value = std::move(value);
}

template <typename T> [[nodiscard]] T FromJson(const Json& a_json) {
    T value{};
    ValueCodec<T>::Read(a_json, value, JsonPath::Root());
    return value;
}

template <typename T> [[nodiscard]] std::string Serialize(const T& a_value) {
    return Dump(ToJson(a_value));
}

// The empty text is no value at all; any other text must be JSON of T.
template <typename T> [[nodiscard]] std::optional<T> Deserialize(std::string_view a_text) {
    if (a_text.empty()) return std::nullopt;
    return FromJson<T>(Parse(a_text));
}

} // namespace engine::json
