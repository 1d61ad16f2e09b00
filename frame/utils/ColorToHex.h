#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace frame {

// Colours as eight-digit texts and as the rich-text colour tag of labels.
class ColorToHex {
public:
    ColorToHex() = delete;

    // RRGGBBAA in upper case; each channel times 255, rounded half to even and clamped to 0..255.
    [[nodiscard]] static std::string ToHexadecimal(engine::Color a_color);
    // "#" followed by ToHexadecimal.
    [[nodiscard]] static std::string ToHashHexadecimal(engine::Color a_color);
    // "<color=#RRGGBBAA>text</color>".
    [[nodiscard]] static std::string ToColorHtmlTag(engine::Color a_color, std::string_view a_text);
};

} // namespace frame
