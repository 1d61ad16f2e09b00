#pragma once
// A colour as four floats, red, green, blue and alpha, each nominally 0..1 (values above 1 are
// allowed: nothing clamps until a Color32 is made).
//
//   label.SetColor(engine::Color::Lerp(engine::Color::White(), engine::Color::Red(), 0.5f));
//   const engine::Color faded = tint * engine::Color{1.0f, 1.0f, 1.0f, 0.25f};
//   const engine::Color::Hsv hsv = engine::Color::RGBToHSV(tint);
//
// A plain copyable record; no thread rules. A default-constructed colour is Clear (all zero).
// `==` is tolerant, as the vectors are: the squared distance of the four channels below 1e-10.

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r{};
    float g{};
    float b{};
    float a{};

    // Hue, saturation and value, each 0..1 (hue 0 and 1 are both red).
    struct Hsv {
        float m_hue{};
        float m_saturation{};
        float m_value{};
    };

    // Construction and named colours.
    constexpr Color() = default;
    constexpr Color(float a_r, float a_g, float a_b, float a_a = 1.0f) : r(a_r), g(a_g), b(a_b), a(a_a) {}
    explicit constexpr Color(Vector4 a_rgba) : r(a_rgba.x), g(a_rgba.y), b(a_rgba.z), a(a_rgba.w) {}
    [[nodiscard]] constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    [[nodiscard]] static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is slightly warm: (1, 235/255, 4/255).
    [[nodiscard]] static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    [[nodiscard]] static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    [[nodiscard]] static constexpr Color Grey() { return Gray(); }

    // Channel arithmetic, alpha included: `*` of two colours tints, `+` adds light.
    [[nodiscard]] friend constexpr Color operator+(Color a_x, Color a_y) {
        return Color{a_x.ToVector4() + a_y.ToVector4()};
    }
    [[nodiscard]] friend constexpr Color operator-(Color a_x, Color a_y) {
        return Color{a_x.ToVector4() - a_y.ToVector4()};
    }
    [[nodiscard]] friend constexpr Color operator*(Color a_x, Color a_y) {
        return Color{Vector4::Scale(a_x.ToVector4(), a_y.ToVector4())};
    }
    [[nodiscard]] friend constexpr Color operator*(Color a_c, float a_f) { return Color{a_c.ToVector4() * a_f}; }
    [[nodiscard]] friend constexpr Color operator*(float a_f, Color a_c) { return Color{a_c.ToVector4() * a_f}; }
    [[nodiscard]] friend constexpr Color operator/(Color a_c, float a_d) { return Color{a_c.ToVector4() / a_d}; }
    [[nodiscard]] friend constexpr bool operator==(Color a_x, Color a_y) { return a_x.ToVector4() == a_y.ToVector4(); }

    // Interpolation; Lerp clamps t to 0..1.
    [[nodiscard]] static constexpr Color Lerp(Color a_from, Color a_to, float a_t) {
        return Color{Vector4::Lerp(a_from.ToVector4(), a_to.ToVector4(), a_t)};
    }
    [[nodiscard]] static constexpr Color LerpUnclamped(Color a_from, Color a_to, float a_t) {
        return Color{Vector4::LerpUnclamped(a_from.ToVector4(), a_to.ToVector4(), a_t)};
    }

    // Derived values. Grayscale is the perceived brightness (0.299 r + 0.587 g + 0.114 b).
    [[nodiscard]] constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    [[nodiscard]] constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    [[nodiscard]] constexpr Color WithAlpha(float a_alpha) const { return {r, g, b, a_alpha}; }

    // HSV. RGBToHSV ignores alpha; HSVToRGB wraps the hue into 0..1, does not clamp the value
    // (so it may exceed 1), and gives alpha 1.
    [[nodiscard]] static Hsv RGBToHSV(Color a_color);
    [[nodiscard]] static Color HSVToRGB(float a_hue, float a_saturation, float a_value);
};

} // namespace engine
