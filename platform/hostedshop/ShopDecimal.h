#pragma once
// A decimal amount as the hosted shop's records carry prices: a whole number of units at a scale of decimal
// places, so that 29.90 × 2 is exactly 59.80 and a sum of prices never misses by a fraction of a cent.
//
//   const ShopDecimal price = ShopDecimal::Parse("29.90");   // throws std::invalid_argument on bad text
//   const ShopDecimal line = price * 2;                      // "59.80": the scale is kept
//   const ShopDecimal sum = line + ShopDecimal::Parse("5");  // "64.80": the larger scale of the two
//
// A plain value. Results that do not fit throw std::overflow_error rather than wrap.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::hostedshop {

class ShopDecimal {
public:
    // More places than any price needs, and few enough that 18 digits of units stay far from the limits.
    static constexpr int MAX_SCALE = 8;

    // Zero at scale 0.
    constexpr ShopDecimal() = default;
    // Optional minus, digits, optional point and up to MAX_SCALE digits; nothing else, no spaces.
    [[nodiscard]] static ShopDecimal Parse(std::string_view a_text);

    [[nodiscard]] ShopDecimal operator*(std::int64_t a_factor) const;
    [[nodiscard]] ShopDecimal operator+(const ShopDecimal& a_other) const;
    // Equal amounts compare equal whatever their scales (29.9 and 29.90).
    [[nodiscard]] bool operator==(const ShopDecimal& a_other) const;

    // Digits with the point and all the places of the scale: "59.80", "-0.50", "3".
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] double ToDouble() const noexcept;
    [[nodiscard]] std::int64_t Units() const noexcept { return m_units; }
    [[nodiscard]] int Scale() const noexcept { return m_scale; }

private:
    constexpr ShopDecimal(std::int64_t a_units, int a_scale) : m_units(a_units), m_scale(a_scale) {}
    // The same amount at a larger scale.
    [[nodiscard]] std::int64_t UnitsAt(int a_scale) const;

    std::int64_t m_units{};
    int m_scale{};
};

} // namespace platform::hostedshop
