#pragma once
// Small readers and writers of JSON text shared by the SDK's records.
//
//   CompactJson(errors) == R"({"authentication":"NOTAUTHORIZED"})"
//   StringMember(answer, "url")   // "" when absent or not text
//
// CompactJson writes no blanks and keeps members in their order. Text that is not valid UTF-8 is written with
// replacement characters instead of throwing, so that printing an answer can never fail. Any thread.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::backendsdk {

[[nodiscard]] inline std::string CompactJson(const nlohmann::ordered_json& a_json) {
    return a_json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

[[nodiscard]] inline std::string StringMember(const nlohmann::ordered_json& a_object, std::string_view a_name) {
    if (!a_object.is_object()) return {};
    const auto member = a_object.find(a_name);
    return member != a_object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace platform::backendsdk
