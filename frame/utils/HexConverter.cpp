/*
 * Writes colours as hexadecimal text and reads them back. Reading first settles the two fallback
 * cases, white and grey, then hands each of three character pairs to ParsePair, which either
 * yields a byte or throws. The alpha channel is not carried in either direction: it is written as
 * FF and read as opaque.
 */
#include "frame/utils/HexConverter.h"

#include <cstdio>
#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace frame {
namespace {

constexpr engine::Color s_white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color s_grey{0.5f, 0.5f, 0.5f, 1.0f};

// Returns -1 for anything but a digit, because 0 is a valid value.
int HexDigitValue(char16_t a_unit) {
    if (a_unit >= u'0' && a_unit <= u'9') return a_unit - u'0';
    if (a_unit >= u'a' && a_unit <= u'f') return a_unit - u'a' + 10;
    if (a_unit >= u'A' && a_unit <= u'F') return a_unit - u'A' + 10;
    return -1;
}

// One byte from the two characters at a_start; white space before or after the digits is allowed, so
// " F" and "F " both read as 0x0F.
std::uint8_t ParsePair(const icu::UnicodeString& a_text, int32_t a_start, std::string_view a_original) {
    int32_t first = a_start;
    int32_t last = a_start + 2;
    while (first < last && u_isUWhiteSpace(a_text.charAt(first)))
        ++first;
    while (last > first && u_isUWhiteSpace(a_text.charAt(last - 1)))
        --last;
    // "A5" goes from 10 to 10 * 16 + 5 = 165. The return sits inside the loop, so a pair of only
    // white space never reaches it and throws, as a bad digit does.
    int value = 0;
    for (int32_t index = first; index < last; ++index) {
        const int digit = HexDigitValue(a_text.charAt(index));
        if (digit < 0) break;
        value = value * 16 + digit;
        if (index + 1 == last) return static_cast<std::uint8_t>(value);
    }
    throw std::invalid_argument("HexConverter: \"" + std::string(a_original) +
                                "\" is not a colour; expected six hexadecimal digits such as \"FF8000\".");
}

} // namespace

std::string HexConverter::ColorToHex(engine::Color32 a_color) {
    // Eight digits and the terminating null.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02XFF", a_color.r, a_color.g, a_color.b);
    return text;
}

engine::Color HexConverter::HexToColor(std::optional<std::string_view> a_hex) {
    if (!a_hex) return s_white;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(*a_hex));
    text.findAndReplace(icu::UnicodeString(u'#'), icu::UnicodeString());
    // An empty text ends here as grey, unlike an absent one. The test also guarantees that the
    // three pairs below lie within the text.
    if (text.length() < 6) return s_grey;
    // "#6B7886FF" has lost its "#" by now and gives 107, 120 and 134; the final FF is not read.
    const engine::Color32 bytes{ParsePair(text, 0, *a_hex), ParsePair(text, 2, *a_hex), ParsePair(text, 4, *a_hex),
                                255};
    return bytes.ToColor();
}

} // namespace frame
