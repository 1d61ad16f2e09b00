/*
 * Converts float colours to bytes and blends byte colours; each result channel ends in one helper
 * that rounds and then saturates.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Halves round to even and NaN becomes 0; clamping before the cast keeps the value in byte range:
// 127.5 gives 128, 300 gives 255.
std::uint8_t ToByte(float a_value) {
    return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::RoundToInt(a_value), 0, 255));
}

} // namespace

Color32 Color32::FromColor(Color a_color) {
    return {ToByte(Mathf::Clamp01(a_color.r) * 255.0f), ToByte(Mathf::Clamp01(a_color.g) * 255.0f),
            ToByte(Mathf::Clamp01(a_color.b) * 255.0f), ToByte(Mathf::Clamp01(a_color.a) * 255.0f)};
}

Color32 Color32::Lerp(Color32 a_from, Color32 a_to, float a_t) {
    return LerpUnclamped(a_from, a_to, Mathf::Clamp01(a_t));
}

Color32 Color32::LerpUnclamped(Color32 a_from, Color32 a_to, float a_t) {
    // Extrapolating past the ends saturates at 0 and 255 rather than wrapping around.
    const auto channel = [a_t](std::uint8_t a_x, std::uint8_t a_y) {
        return ToByte(Mathf::LerpUnclamped(a_x, a_y, a_t));
    };
    return {channel(a_from.r, a_to.r), channel(a_from.g, a_to.g), channel(a_from.b, a_to.b), channel(a_from.a, a_to.a)};
}

} // namespace engine
