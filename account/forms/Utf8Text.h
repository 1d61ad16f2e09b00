#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace account {

// Reading the characters of a UTF-8 text typed into a form: how many there are and which comes first.
// Both answer nothing for a text with invalid bytes. Stateless.
class Utf8Text {
public:
    Utf8Text() = delete;

    [[nodiscard]] static std::optional<std::int32_t> CharacterCount(std::string_view a_text);
    // Nothing for an empty text too.
    [[nodiscard]] static std::optional<char32_t> FirstCharacter(std::string_view a_text);
};

} // namespace account
