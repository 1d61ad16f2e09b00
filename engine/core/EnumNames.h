#pragma once
// Lets a template name an enumeration's values instead of giving their integers.
//
//   enum class TextAnchor { UpperLeft, MiddleCenter };
//   template <> struct engine::EnumNames<TextAnchor> {
//       static constexpr std::array<std::pair<std::string_view, TextAnchor>, 2> VALUES{{{"UpperLeft",
//       TextAnchor::UpperLeft}, {"MiddleCenter", TextAnchor::MiddleCenter}}};
//   };
//   engine::EnumName(TextAnchor::MiddleCenter);       // "MiddleCenter"
//
// Declare it next to the enumeration, at namespace scope, before any component that serialises the
// enumeration is registered. Without it a template gives the integer, as the JSON records do.
// Header-only; no state.

#include <concepts>
#include <string_view>

namespace engine {

template <typename E> struct EnumNames;

template <typename E>
concept NamedEnum = requires {
    { EnumNames<E>::VALUES.begin()->first } -> std::convertible_to<std::string_view>;
};

// The declared name of a value; "" for a value the table leaves out.
template <NamedEnum E> [[nodiscard]] constexpr std::string_view EnumName(E a_value) {
    for (const auto& [name, value] : EnumNames<E>::VALUES)
        if (value == a_value) return name;
    return {};
}

} // namespace engine
