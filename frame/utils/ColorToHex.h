#pragma once

#include <string>
#include <string_view>

#include "frame/utils/Color.h"

namespace frame {

// Colours as eight-digit texts and as the rich-text colour tag of labels.
class ColorToHex {
public:
    ColorToHex() = delete;

    // RRGGBBAA in upper case; each channel times 255, rounded half to even and clamped to 0..255.
    [[nodiscard]] static std::string ToHexadecimal(Color a_color);
    // "#" followed by ToHexadecimal.
    [[nodiscard]] static std::string ToHashHexadecimal(Color a_color);
    // "<color=#RRGGBBAA>text</color>".
    [[nodiscard]] static std::string ToColorHtmlTag(Color a_color, std::string_view a_text);
};

} // namespace frame
