/*
 * Builds the JSON answers and errors of the embedded backend and reads attributes out of incoming
 * JSON. The error builders put their content under "errors", the one member by which IsErrorAnswer
 * recognises a failure. The attribute readers look the member up, check its kind and only then
 * convert, so a missing or mistyped attribute ends as an empty result rather than an exception.
 */
#include "localbackend/WireAnswers.h"

namespace localbackend {
namespace {

constexpr std::string_view QUOTE_MASK{"@@@###"};

} // namespace

Json ScriptDataAnswer(Json a_scriptData) {
    Json answer = Json::object();
    answer["scriptData"] = std::move(a_scriptData);
    return answer;
}

Json CodeError(std::string_view a_code, Json a_data) {
    Json error = Json::object();
    error["code"] = a_code;
    error["data"] = std::move(a_data);
    Json answer = Json::object();
    answer["errors"] = Json::object();
    answer["errors"]["error"] = std::move(error);
    return answer;
}

Json PlainError(std::string_view a_member, std::string_view a_text) {
    Json answer = Json::object();
    answer["errors"] = Json::object();
    answer["errors"][std::string(a_member)] = a_text;
    return answer;
}

Json NotAuthorizedError() {
    return PlainError("authentication", "NOTAUTHORIZED");
}

bool IsErrorAnswer(const Json& a_answer) {
    return a_answer.is_object() && a_answer.contains("errors");
}

std::optional<std::string> TextAttribute(const Json& a_attributes, std::string_view a_name) {
    const auto member = a_attributes.find(a_name);
    // The kind check comes before get, which throws on a mismatch; a null member also ends here.
    if (member == a_attributes.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

std::optional<std::int64_t> IntegerAttribute(const Json& a_attributes, std::string_view a_name) {
    const auto member = a_attributes.find(a_name);
    // A number parsed as floating, such as 4.0, is refused here, though NumberAttribute accepts
    // it.
    if (member == a_attributes.end() || !member->is_number_integer()) return std::nullopt;
    return member->get<std::int64_t>();
}

std::optional<double> NumberAttribute(const Json& a_attributes, std::string_view a_name) {
    const auto member = a_attributes.find(a_name);
    if (member == a_attributes.end() || !member->is_number()) return std::nullopt;
    return member->get<double>();
}

const Json* ObjectAttribute(const Json& a_attributes, std::string_view a_name) {
    const auto member = a_attributes.find(a_name);
    // The pointer leads into a_attributes, so it holds only while that JSON lives unchanged.
    return member != a_attributes.end() && member->is_object() ? &*member : nullptr;
}

std::string CompactText(const Json& a_json) {
    return a_json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string MaskedDataText(const Json& a_record) {
    const std::string text = CompactText(a_record);
    std::string masked;
    masked.reserve(text.size() * 2);
    // Each quote grows from one character to six: {"a":1} goes from 7 characters to 17. The
    // backslash of an escaped quote stays in front of the mask.
    for (const char c : text) {
        if (c == '"')
            masked += QUOTE_MASK;
        else
            masked.push_back(c);
    }
    return masked;
}

} // namespace localbackend
