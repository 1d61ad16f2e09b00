/*
 * Converts colours between RGB and hue, saturation and value, with hue as a fraction of the
 * circle: 1/3 is green. Both directions work in sixths of that circle. Alpha is not read, and
 * saturation and value are not clamped.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Color::Hsv Color::RGBToHSV(Color a_color) {
    const float high = std::max({a_color.r, a_color.g, a_color.b});
    const float low = std::min({a_color.r, a_color.g, a_color.b});
    const float range = high - low;
    Hsv result;
    result.m_value = high;
    // Black and greys have no hue; leaving here also avoids dividing by zero.
    if (high <= 0.0f || range <= 0.0f) return result;
    result.m_saturation = range / high;
    // The hue in sixths of the circle, measured from the dominant channel's own sixth.
    float sixths = 0.0f;
    if (high == a_color.r)
        sixths = (a_color.g - a_color.b) / range;
    else if (high == a_color.g)
        sixths = 2.0f + (a_color.b - a_color.r) / range;
    else
        sixths = 4.0f + (a_color.r - a_color.g) / range;
    result.m_hue = Mathf::Repeat(sixths / 6.0f, 1.0f);
    // Wrapping a tiny negative hue can round up to 1, the same red as 0.
    if (result.m_hue >= 1.0f) result.m_hue = 0.0f;
    return result;
}

Color Color::HSVToRGB(float a_hue, float a_saturation, float a_value) {
    const float sixths = Mathf::Repeat(a_hue, 1.0f) * 6.0f;
    const int sector = static_cast<int>(std::floor(sixths)) % 6;
    const float within = sixths - std::floor(sixths);
    // Hue 0.25 at full saturation and value: sixths 1.5, sector 1, falling 0.5, giving (0.5, 1,
    // 0).
    const float low = a_value * (1.0f - a_saturation);
    const float falling = a_value * (1.0f - a_saturation * within);
    const float rising = a_value * (1.0f - a_saturation * (1.0f - within));
    switch (sector) {
    case 0:
        return {a_value, rising, low};
    case 1:
        return {falling, a_value, low};
    case 2:
        return {low, a_value, rising};
    case 3:
        return {low, falling, a_value};
    case 4:
        return {rising, low, a_value};
    default:
        return {a_value, low, falling};
    }
}

} // namespace engine
