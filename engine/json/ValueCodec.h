#pragma once
// How each kind of field value becomes JSON and back; the engine of engine/json/Json.h.
//
//   const engine::json::Json json = engine::json::ValueCodec<std::vector<int>>::Write({1, 2});   // [1,2]
//   std::vector<int> back;
//   engine::json::ValueCodec<std::vector<int>>::Read(json, back, engine::json::JsonPath::Root());
//
// Kinds: bool (true/false); integers and enumerations (JSON integers, range-checked; a whole number
// written as 3.0 is accepted, 3.5 is not); float and double (numbers, integers accepted; the non-finite
// values travel as the texts "Infinity", "-Infinity" and "NaN"); std::string (a string; null reads as "");
// Date (an integer of milliseconds); std::vector (an array, null reads as empty; std::vector<std::uint8_t>
// is the byte array, an array of numbers 0 to 255); std::optional (omitted from its record when empty,
// null reads as empty); records (objects, see FieldList.h). A read that fails throws JsonError naming the
// field. Another type joins by specialising ValueCodec with the same two static functions.

#include <array>
#include <chrono>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Date.h"
#include "engine/json/FieldList.h"
#include "engine/json/JsonPath.h"

namespace engine::json {

using Json = nlohmann::ordered_json;

// static Json Write(const T&); static void Read(const Json&, T&, const JsonPath&).
template <typename T> struct ValueCodec {
    static_assert(sizeof(T) == 0, "no JSON form for this field type: use a listed kind or specialise ValueCodec");
};

namespace detail {

[[noreturn]] void ThrowKindMismatch(const JsonPath& a_path, std::string_view a_expected, const Json& a_found);
[[noreturn]] void ThrowOutOfRange(const JsonPath& a_path, std::string_view a_target, const Json& a_found);
[[nodiscard]] std::string IntegerTypeName(std::size_t a_bits, bool a_signed);

// A number as a double, or a non-finite value from its text; anything else is a kind mismatch.
[[nodiscard]] double ReadNumber(const Json& a_json, const JsonPath& a_path);
[[nodiscard]] Json WriteNumber(double a_value);
// A float through its shortest decimal form, so that 0.1f is written as 0.1 and reads back as 0.1f.
[[nodiscard]] Json WriteNumber(float a_value);

// The member called a_name, trying the one after the last found first: members usually come in field
// order, which makes reading a record linear in its size.
[[nodiscard]] const Json* FindMember(const Json::object_t& a_object, std::string_view a_name, std::size_t& a_cursor);

template <std::integral T> [[nodiscard]] T ReadInteger(const Json& a_json, const JsonPath& a_path) {
    switch (a_json.type()) {
    case Json::value_t::number_integer: {
        const auto value = a_json.get_ref<const Json::number_integer_t&>();
        if (std::in_range<T>(value)) return static_cast<T>(value);
        break;
    }
    case Json::value_t::number_unsigned: {
        const auto value = a_json.get_ref<const Json::number_unsigned_t&>();
        if (std::in_range<T>(value)) return static_cast<T>(value);
        break;
    }
    case Json::value_t::number_float: {
        const double value = a_json.get_ref<const Json::number_float_t&>();
        if (std::trunc(value) != value) ThrowKindMismatch(a_path, "an integer", a_json);
        // The upper bound is max + 1, which a double holds exactly even where it cannot hold max.
        if (value >= static_cast<double>(std::numeric_limits<T>::min()) &&
            value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            return static_cast<T>(value);
        break;
    }
    default:
        ThrowKindMismatch(a_path, "an integer", a_json);
    }
    ThrowOutOfRange(a_path, IntegerTypeName(sizeof(T) * 8, std::is_signed_v<T>), a_json);
}

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

// Empty optional fields are left out of their record's object.
template <typename T> [[nodiscard]] bool IsOmitted(const T& a_value) {
    if constexpr (IsOptional<T>::value)
        return !a_value.has_value();
    else
        return false;
}

template <Record T> consteval bool HasUniqueFieldNames() {
    constexpr auto fields = T::Fields();
    const auto names = std::apply(
        [](const auto&... a_binding) {
            return std::array<std::string_view, sizeof...(a_binding)>{a_binding.m_name...};
        },
        fields.m_bindings);
    for (std::size_t first = 0; first < names.size(); ++first)
        for (std::size_t second = first + 1; second < names.size(); ++second)
            if (names[first] == names[second]) return false;
    return true;
}

} // namespace detail

template <> struct ValueCodec<bool> {
    static Json Write(bool a_value) { return Json(a_value); }
    static void Read(const Json& a_json, bool& a_value, const JsonPath& a_path) {
        if (!a_json.is_boolean()) detail::ThrowKindMismatch(a_path, "a boolean", a_json);
        a_value = a_json.get<bool>();
    }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct ValueCodec<T> {
    static Json Write(T a_value) { return Json(a_value); }
    static void Read(const Json& a_json, T& a_value, const JsonPath& a_path) {
        a_value = detail::ReadInteger<T>(a_json, a_path);
    }
};

template <typename T>
requires std::is_enum_v<T>
struct ValueCodec<T> {
    using Underlying = std::underlying_type_t<T>;

    static Json Write(T a_value) { return Json(static_cast<Underlying>(a_value)); }
    // Values without a named member are kept as they come, as the enumeration's integer.
    static void Read(const Json& a_json, T& a_value, const JsonPath& a_path) {
        a_value = static_cast<T>(detail::ReadInteger<Underlying>(a_json, a_path));
    }
};

template <typename T>
requires std::same_as<T, float> || std::same_as<T, double>
struct ValueCodec<T> {
    static Json Write(T a_value) { return detail::WriteNumber(a_value); }
    static void Read(const Json& a_json, T& a_value, const JsonPath& a_path) {
        const double value = detail::ReadNumber(a_json, a_path);
        if constexpr (std::same_as<T, float>) {
            if (std::isfinite(value) && std::abs(value) > static_cast<double>(std::numeric_limits<T>::max()))
                detail::ThrowOutOfRange(a_path, "a 32-bit float", a_json);
        }
        a_value = static_cast<T>(value);
    }
};

template <> struct ValueCodec<std::string> {
    static Json Write(const std::string& a_value) { return Json(a_value); }
    // The backend writes an unset text as null; the game reads it as the empty text.
    static void Read(const Json& a_json, std::string& a_value, const JsonPath& a_path) {
        if (a_json.is_null()) {
            a_value.clear();
            return;
        }
        if (!a_json.is_string()) detail::ThrowKindMismatch(a_path, "a string", a_json);
        a_value = a_json.get_ref<const Json::string_t&>();
    }
};

template <> struct ValueCodec<Date> {
    static Json Write(Date a_value) { return Json(a_value.time_since_epoch().count()); }
    static void Read(const Json& a_json, Date& a_value, const JsonPath& a_path) {
        a_value = Date{std::chrono::milliseconds{detail::ReadInteger<std::int64_t>(a_json, a_path)}};
    }
};

template <typename T> struct ValueCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& a_values) {
        Json array(Json::value_t::array);
        auto& elements = array.get_ref<Json::array_t&>();
        elements.reserve(a_values.size());
        for (const T& value : a_values)
            elements.push_back(ValueCodec<T>::Write(value));
        return array;
    }
    // The list is replaced, not appended to; an absent list is left alone by the record, null empties it.
    static void Read(const Json& a_json, std::vector<T>& a_values, const JsonPath& a_path) {
        if (a_json.is_null()) {
            a_values.clear();
            return;
        }
        if (!a_json.is_array()) detail::ThrowKindMismatch(a_path, "an array", a_json);
        const auto& elements = a_json.get_ref<const Json::array_t&>();
        std::vector<T> values;
        values.reserve(elements.size());
        for (std::size_t index = 0; index < elements.size(); ++index) {
            T value{};
            ValueCodec<T>::Read(elements[index], value, a_path.Element(index));
            values.push_back(std::move(value));
        }
        a_values = std::move(values);
    }
};

template <typename T> struct ValueCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& a_value) {
        return a_value ? ValueCodec<T>::Write(*a_value) : Json(nullptr);
    }
    static void Read(const Json& a_json, std::optional<T>& a_value, const JsonPath& a_path) {
        if (a_json.is_null()) {
            a_value.reset();
            return;
        }
        T value = a_value.value_or(T{});
        ValueCodec<T>::Read(a_json, value, a_path);
        a_value = std::move(value);
    }
};

template <Record T> struct ValueCodec<T> {
    static_assert(detail::HasUniqueFieldNames<T>(), "two fields of this record share a JSON key");

    static Json Write(const T& a_record) {
        static constexpr auto s_fields = T::Fields();
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(s_fields.Size);
        // Keys are unique (checked above), so members are appended without the map's lookup.
        std::apply(
            [&](const auto&... a_binding) {
                (WriteField(members, a_binding.m_name, a_record.*(a_binding.m_member)), ...);
            },
            s_fields.m_bindings);
        return object;
    }

    // Members missing from the object keep the record's values; members the record lacks are ignored.
    // Nested records are read into the nested record in place, so their own missing members keep theirs.
    static void Read(const Json& a_json, T& a_record, const JsonPath& a_path) {
        static constexpr auto s_fields = T::Fields();
        if (!a_json.is_object()) detail::ThrowKindMismatch(a_path, "an object", a_json);
        const auto& members = a_json.get_ref<const Json::object_t&>();
        std::size_t cursor = 0;
        std::apply(
            [&](const auto&... a_binding) {
                (ReadField(members, cursor, a_binding.m_name, a_record.*(a_binding.m_member), a_path), ...);
            },
            s_fields.m_bindings);
    }

private:
    template <typename Member>
    static void WriteField(Json::object_t& a_members, std::string_view a_name, const Member& a_value) {
        if (!detail::IsOmitted(a_value))
            // The key is built in place: g++ 12 takes the move of a temporary key for an overrun (-Warray-bounds).
            a_members.emplace_back(std::piecewise_construct, std::forward_as_tuple(a_name),
                                   std::forward_as_tuple(ValueCodec<Member>::Write(a_value)));
    }

    template <typename Member>
    static void ReadField(const Json::object_t& a_members, std::size_t& a_cursor, std::string_view a_name,
                          Member& a_value, const JsonPath& a_path) {
        if (const Json* member = detail::FindMember(a_members, a_name, a_cursor))
            ValueCodec<Member>::Read(*member, a_value, a_path.Member(a_name));
    }
};

} // namespace engine::json
