#include "frame/utils/ColorToHex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Concatenate.h"

namespace frame {
namespace {

std::uint8_t ChannelByte(float a_channel) {
    // A NaN channel has no byte; without this test the conversion below would be undefined.
    if (std::isnan(a_channel)) return 0;
    // nearbyint rounds half to even in the default rounding mode, so 127.5 becomes 128 and 0.5 becomes 0.
    const float rounded = std::nearbyint(a_channel * 255.0f);
    return static_cast<std::uint8_t>(std::clamp(rounded, 0.0f, 255.0f));
}

} // namespace

std::string ColorToHex::ToHexadecimal(engine::Color a_color) {
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", ChannelByte(a_color.r), ChannelByte(a_color.g),
                  ChannelByte(a_color.b), ChannelByte(a_color.a));
    return text;
}

std::string ColorToHex::ToHashHexadecimal(engine::Color a_color) {
    return engine::Concatenate("#", ToHexadecimal(a_color));
}

std::string ColorToHex::ToColorHtmlTag(engine::Color a_color, std::string_view a_text) {
    return engine::Concatenate("<color=", ToHashHexadecimal(a_color), ">", a_text, "</color>");
}

} // namespace frame
