/*
 * Decodes UTF-8 with ICU's U8_NEXT, which moves the offset past one code point and yields a
 * negative value for an ill-formed sequence.
 */
#include "account/forms/Utf8Text.h"

#include <unicode/utf8.h>

namespace account {

// Counts code points, not bytes: "ñu" has three bytes and gives 2. An empty text gives 0, while a
// single bad sequence discards the whole count.
std::optional<std::int32_t> Utf8Text::CharacterCount(std::string_view a_text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(a_text.data());
    const auto length = static_cast<std::int32_t>(a_text.size());
    std::int32_t offset = 0;
    std::int32_t count = 0;
    while (offset < length) {
        UChar32 character = 0;
        U8_NEXT(bytes, offset, length, character);
        if (character < 0) return std::nullopt;
        ++count;
    }
    return count;
}

std::optional<char32_t> Utf8Text::FirstCharacter(std::string_view a_text) {
    if (a_text.empty()) return std::nullopt;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(a_text.data());
    std::int32_t offset = 0;
    UChar32 first = 0;
    U8_NEXT(bytes, offset, static_cast<std::int32_t>(a_text.size()), first);
    // Only the first sequence is checked, so invalid bytes further on go unnoticed here.
    if (first < 0) return std::nullopt;
    return static_cast<char32_t>(first);
}

} // namespace account
