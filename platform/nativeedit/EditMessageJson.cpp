/*
 * Parses, writes and reads JSON messages without trusting their shape. The typed readers fetch the
 * member through one shared lookup, check its type and then its range, and give nothing when a
 * check fails. The caller therefore chooses the default, and a wrong type is not told apart from
 * an absent member.
 */
#include "platform/nativeedit/EditMessageJson.h"

#include <cmath>
#include <limits>

#include "engine/json/Json.h"

namespace platform::nativeedit {
namespace {

// The pointer leads into a_object, so it is valid only while that object lives unchanged.
const EditMessageJson::Json* Member(const EditMessageJson::Json& a_object, std::string_view a_name) {
    if (!a_object.is_object()) return nullptr;
    const auto member = a_object.find(a_name);
    return member != a_object.end() ? &*member : nullptr;
}

} // namespace

std::optional<EditMessageJson::Json> EditMessageJson::ParseObject(std::string_view a_text) {
    try {
        Json parsed = engine::json::Parse(a_text);
        // Valid JSON such as an array or a bare number is refused too.
        if (!parsed.is_object()) return std::nullopt;
        return parsed;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string EditMessageJson::Write(const Json& a_object) {
    // The -1 keeps the text on one line, and false leaves non-ASCII characters as UTF-8 instead of
    // escaping them.
    return a_object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> EditMessageJson::Text(const Json& a_object, std::string_view a_name) {
    const Json* member = Member(a_object, a_name);
    if (member == nullptr || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

std::optional<bool> EditMessageJson::Flag(const Json& a_object, std::string_view a_name) {
    const Json* member = Member(a_object, a_name);
    if (member == nullptr || !member->is_boolean()) return std::nullopt;
    return member->get<bool>();
}

std::optional<double> EditMessageJson::Number(const Json& a_object, std::string_view a_name) {
    const Json* member = Member(a_object, a_name);
    if (member == nullptr || !member->is_number()) return std::nullopt;
    const double value = member->get<double>();
    // Json values built in code can hold NaN or infinity, which must not reach a caller's
    // arithmetic.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> EditMessageJson::Integer(const Json& a_object, std::string_view a_name) {
    const Json* member = Member(a_object, a_name);
    if (member == nullptr) return std::nullopt;
    // Unsigned values are tested first and as unsigned: 18446744073709551615 read as a signed
    // 64-bit integer would become -1 and pass the range check below.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    // Numbers stored as floating point are refused even when whole, so 5.0 gives nothing.
    if (!member->is_number_integer()) return std::nullopt;
    const auto value = member->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace platform::nativeedit
