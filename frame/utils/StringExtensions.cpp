/*
 * Tests and edits UTF-8 text, decoding code points where white space or letter case matters and
 * working on plain bytes for replacements. NonEmpty is the negation of IsEmpty, and EscapeRichText
 * is one fixed call of Replace. Only upper-casing depends on anything besides its arguments: it
 * reads the current culture at each call.
 */
#include "frame/utils/StringExtensions.h"

#include <cstdint>
#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "frame/utils/RegionalSettings.h"

namespace frame {

bool StringExtensions::IsEmpty(std::optional<std::string_view> aString) {
    if (!aString) return true;
    const auto* const bytes = reinterpret_cast<const uint8_t*>(aString->data());
    const auto length = static_cast<int32_t>(aString->size());
    int32_t offset = 0;
    while (offset < length) {
        UChar32 codePoint = 0;
        // U8_NEXT moves offset past the bytes it reads, also for an invalid sequence, so the loop
        // always ends.
        U8_NEXT(bytes, offset, length, codePoint);
        // An invalid byte sequence reads as a negative code point, which is not white space.
        if (codePoint < 0 || !u_isUWhiteSpace(codePoint)) return false;
    }
    return true;
}

bool StringExtensions::NonEmpty(std::optional<std::string_view> aString) {
    return !IsEmpty(aString);
}

std::string StringExtensions::StringUpperCase(std::string_view aString) {
    if (aString.empty()) return {};
    const auto* const bytes = reinterpret_cast<const uint8_t*>(aString.data());
    int32_t firstLength = 0;
    UChar32 first = 0;
    U8_NEXT(bytes, firstLength, static_cast<int32_t>(aString.size()), first);
    if (first < 0) return std::string(aString);

    std::string result;
    // The full case mapping can lengthen the text: "ßa" becomes "SSa".
    icu::UnicodeString(first).toUpper(RegionalSettings::Culture()).toUTF8String(result);
    // firstLength counts the bytes of the first character, so the rest starts on a character
    // boundary.
    result.append(aString.substr(static_cast<std::size_t>(firstLength)));
    return result;
}

std::string StringExtensions::RemoveWhiteSpace(std::string_view a_text) {
    const auto* const bytes = reinterpret_cast<const uint8_t*>(a_text.data());
    const auto length = static_cast<int32_t>(a_text.size());
    std::string result;
    result.reserve(a_text.size());
    int32_t offset = 0;
    while (offset < length) {
        const int32_t start = offset;
        UChar32 codePoint = 0;
        U8_NEXT(bytes, offset, length, codePoint);
        if (codePoint >= 0 && u_isUWhiteSpace(codePoint)) continue;
        // Copying the source bytes from start to offset, rather than encoding codePoint again, is
        // what keeps invalid sequences intact.
        result.append(a_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
    }
    return result;
}

std::string StringExtensions::EscapeRichText(std::string_view a_text) {
    static constexpr std::string_view s_zeroWidthSpace{"\u200B"};
    // "<b>" becomes "<", the zero-width space and "b>"; a text without '<' comes back as it was.
    return Replace(a_text, "<", std::string("<") + std::string(s_zeroWidthSpace));
}

std::string StringExtensions::Replace(std::string_view a_text, std::string_view a_oldValue,
                                      std::string_view a_newValue) {
    // An empty text would be found at the same place every time and start would never move, so the
    // loop would not end.
    if (a_oldValue.empty()) throw std::invalid_argument("StringExtensions::Replace: the text to replace is empty.");
    std::string result;
    result.reserve(a_text.size());
    std::size_t start = 0;
    for (std::size_t found = a_text.find(a_oldValue); found != std::string_view::npos;
         found = a_text.find(a_oldValue, start)) {
        result.append(a_text.substr(start, found - start));
        result.append(a_newValue);
        // The search goes on behind the match in the source, so inserted text is never searched
        // again: "aa" to "b" turns "aaa" into "ba", and "a" to "aa" still ends.
        start = found + a_oldValue.size();
    }
    result.append(a_text.substr(start));
    return result;
}

} // namespace frame
