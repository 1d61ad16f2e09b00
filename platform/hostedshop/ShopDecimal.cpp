/*
 * Does decimal arithmetic on whole units with a scale, so 29.90 is 2990 at scale 2. Addition and
 * comparison first bring both sides to the larger scale through UnitsAt, while multiplying by a
 * whole number keeps the scale. Overflow is checked at each of these steps and thrown; Parse
 * reports it as bad text instead.
 */
#include "platform/hostedshop/ShopDecimal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::hostedshop {
namespace {

std::int64_t Multiplied(std::int64_t a_value, std::int64_t a_factor) {
    std::int64_t result{};
    if (__builtin_mul_overflow(a_value, a_factor, &result))
        throw std::overflow_error("ShopDecimal: the product does not fit");
    return result;
}

std::int64_t PowerOfTen(int a_exponent) {
    std::int64_t result = 1;
    for (int i = 0; i < a_exponent; ++i)
        result = Multiplied(result, 10);
    return result;
}

} // namespace

ShopDecimal ShopDecimal::Parse(std::string_view a_text) {
    const auto refuse = [a_text](const char* a_why) {
        return std::invalid_argument("ShopDecimal: \"" + std::string(a_text) + "\" is not a decimal amount (" + a_why +
                                     ")");
    };
    std::string_view rest = a_text;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative) rest.remove_prefix(1);
    std::int64_t units = 0;
    int scale = 0;
    bool digits = false;
    bool point = false;
    for (const char c : rest) {
        // A second point falls through to the digit test below and is refused there.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') throw refuse("only digits and one point");
        if (point && ++scale > MAX_SCALE) throw refuse("too many places");
        // The units are gathered without the sign, so the lowest 64-bit value cannot be parsed,
        // though a sum can reach it.
        if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units))
            throw refuse("too large");
        digits = true;
    }
    // "5." has a digit but no place after its point and is refused; ".5" passes as 5 units at
    // scale 1.
    if (!digits || (point && scale == 0)) throw refuse("no digits");
    return {negative ? -units : units, scale};
}

// a_scale must not be below m_scale: the power would then be 1 and the units would stay unscaled.
// 29.9 at scale 2 is 299 × 10 = 2990.
std::int64_t ShopDecimal::UnitsAt(int a_scale) const {
    return Multiplied(m_units, PowerOfTen(a_scale - m_scale));
}

ShopDecimal ShopDecimal::operator*(std::int64_t a_factor) const {
    return {Multiplied(m_units, a_factor), m_scale};
}

ShopDecimal ShopDecimal::operator+(const ShopDecimal& a_other) const {
    const int scale = std::max(m_scale, a_other.m_scale);
    std::int64_t sum{};
    if (__builtin_add_overflow(UnitsAt(scale), a_other.UnitsAt(scale), &sum))
        throw std::overflow_error("ShopDecimal: the sum does not fit");
    return {sum, scale};
}

// Can throw std::overflow_error when the amount with fewer places does not fit at the larger
// scale.
bool ShopDecimal::operator==(const ShopDecimal& a_other) const {
    const int scale = std::max(m_scale, a_other.m_scale);
    return UnitsAt(scale) == a_other.UnitsAt(scale);
}

std::string ShopDecimal::ToString() const {
    // Through the magnitude as unsigned, so that the most negative units print too.
    const std::uint64_t magnitude =
        m_units < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(m_units) : static_cast<std::uint64_t>(m_units);
    std::string digits = std::to_string(magnitude);
    if (m_scale > 0) {
        // Pads until one digit stands before the point: -50 units at scale 2 go from "50" to "050"
        // to "0.50", and the sign comes last.
        if (digits.size() <= static_cast<std::size_t>(m_scale))
            digits.insert(0, static_cast<std::size_t>(m_scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(m_scale), 1, '.');
    }
    return m_units < 0 ? "-" + digits : digits;
}

double ShopDecimal::ToDouble() const noexcept {
    return static_cast<double>(m_units) / std::pow(10.0, m_scale);
}

} // namespace platform::hostedshop
