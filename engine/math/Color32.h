#pragma once
// A colour as four bytes, red, green, blue and alpha, 0..255: pixel data and hexadecimal texts.
//
//   const engine::Color32 pixel = engine::Color32::FromColor(engine::Color::Red());   // 255, 0, 0, 255
//   const engine::Color back = pixel.ToColor();
//
// A plain copyable record; no thread rules. `==` is exact.

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r{};
    std::uint8_t g{};
    std::uint8_t b{};
    std::uint8_t a{};

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t a_r, std::uint8_t a_g, std::uint8_t a_b, std::uint8_t a_a)
        : r(a_r), g(a_g), b(a_b), a(a_a) {}

    // Conversions. FromColor clamps each channel to 0..1 and rounds channel × 255 to the nearest
    // byte, halves to even (0.5 gives 128); ToColor divides by 255.
    [[nodiscard]] static Color32 FromColor(Color a_color);
    [[nodiscard]] constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Channel-wise interpolation, rounded to the nearest byte; Lerp clamps t to 0..1.
    [[nodiscard]] static Color32 Lerp(Color32 a_from, Color32 a_to, float a_t);
    [[nodiscard]] static Color32 LerpUnclamped(Color32 a_from, Color32 a_to, float a_t);

    bool operator==(const Color32&) const = default;
};

} // namespace engine
