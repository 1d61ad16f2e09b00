/*
 * Holds the codec's non-template parts: building the error texts, turning numbers to and from
 * JSON, and looking up a record's members. ReadNumber accepts exactly the three texts that
 * WriteNumber emits for non-finite values, so both directions must keep sharing the constants
 * below. A value of the wrong kind leaves ReadNumber as a JsonError.
 */
#include "engine/json/ValueCodec.h"

#include <charconv>

#include "engine/json/JsonError.h"

namespace engine::json::detail {
namespace {

constexpr std::string_view POSITIVE_INFINITY = "Infinity";
constexpr std::string_view NEGATIVE_INFINITY = "-Infinity";
constexpr std::string_view NOT_A_NUMBER = "NaN";

std::string Where(const JsonPath& a_path) {
    return a_path.IsRoot() ? std::string("JSON value") : "JSON field '" + a_path.ToString() + "'";
}

} // namespace

void ThrowKindMismatch(const JsonPath& a_path, std::string_view a_expected, const Json& a_found) {
    throw JsonError(Where(a_path) + ": expected " + std::string(a_expected) + ", found " + a_found.type_name());
}

void ThrowOutOfRange(const JsonPath& a_path, std::string_view a_target, const Json& a_found) {
    // Only numbers reach here, and a number is safe to quote.
    throw JsonError(Where(a_path) + ": the number " + a_found.dump() + " is out of range for " + std::string(a_target));
}

std::string IntegerTypeName(std::size_t a_bits, bool a_signed) {
    return "a " + std::to_string(a_bits) + "-bit " + (a_signed ? "signed" : "unsigned") + " integer";
}

// Integers convert too, and beyond 2^53 they may round. Texts must match exactly: "1.5" or
// "infinity" falls through to the mismatch.
double ReadNumber(const Json& a_json, const JsonPath& a_path) {
    if (a_json.is_number()) return a_json.get<double>();
    if (a_json.is_string()) {
        const auto& text = a_json.get_ref<const Json::string_t&>();
        if (text == POSITIVE_INFINITY) return std::numeric_limits<double>::infinity();
        if (text == NEGATIVE_INFINITY) return -std::numeric_limits<double>::infinity();
        if (text == NOT_A_NUMBER) return std::numeric_limits<double>::quiet_NaN();
    }
    ThrowKindMismatch(a_path, "a number", a_json);
}

Json WriteNumber(double a_value) {
    // JSON has no literal for these; the texts keep a round trip where null would lose the value.
    if (std::isnan(a_value)) return Json(NOT_A_NUMBER);
    if (std::isinf(a_value)) return Json(a_value > 0 ? POSITIVE_INFINITY : NEGATIVE_INFINITY);
    return Json(a_value);
}

Json WriteNumber(float a_value) {
    if (!std::isfinite(a_value)) return WriteNumber(static_cast<double>(a_value));
    char text[32];
    // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives
    // the double nearest 0.1. The buffer's 32 characters are enough for the shortest form of any
    // finite float.
    const auto written = std::to_chars(text, text + sizeof text, a_value);
    double shortest{};
    std::from_chars(text, written.ptr, shortest);
    return Json(shortest);
}

// a_cursor is the index after the last hit, and a miss leaves it alone. With members a, c and
// fields a, b, c: a moves it to 1, b scans everything and fails, and c is still found at once.
const Json* FindMember(const Json::object_t& a_object, std::string_view a_name, std::size_t& a_cursor) {
    if (a_cursor < a_object.size()) {
        const auto next = a_object.begin() + static_cast<std::ptrdiff_t>(a_cursor);
        if (next->first == a_name) {
            ++a_cursor;
            return &next->second;
        }
    }
    for (auto member = a_object.begin(); member != a_object.end(); ++member) {
        if (member->first != a_name) continue;
        a_cursor = static_cast<std::size_t>(member - a_object.begin()) + 1;
        return &member->second;
    }
    return nullptr;
}

} // namespace engine::json::detail
