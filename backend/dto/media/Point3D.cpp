/*
 * Writes a point as text by formatting each coordinate separately. GeneralText takes the shortest
 * round-trip digits from std::to_chars, splits them into sign, digits and decimal exponent, and
 * lays them out again in fixed or exponent form. The decimal separator is a point whatever the
 * locale.
 */
#include "backend/dto/media/Point3D.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/core/Concatenate.h"

namespace backend {
namespace {

// Numbers whose decimal exponent falls outside [-4, 15) are written with an exponent, as the invariant
// culture's general format does.
constexpr int SMALLEST_FIXED_EXPONENT = -4;
constexpr int FIRST_EXPONENT_FORM = 15;

std::string GeneralText(double a_value) {
    // These have no digits or exponent to split, so they must leave before the parsing below.
    if (std::isnan(a_value)) return "NaN";
    if (std::isinf(a_value)) return a_value > 0 ? "Infinity" : "-Infinity";

    // The shortest digits that read back as the value, as d.ddde±x; no double needs more than 24 characters.
    char buffer[32];
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, a_value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

    std::string result;
    if (text.front() == '-') {
        result += '-';
        text.remove_prefix(1);
    }
    const std::size_t exponentAt = text.find('e');
    const std::string_view exponentText = text.substr(exponentAt + 1);
    int exponent = 0;
    // std::from_chars rejects a leading plus sign, so it is skipped; a minus is read as part of
    // the number.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    std::string digits(text.substr(0, exponentAt));
    if (digits.size() > 1) digits.erase(1, 1); // the decimal point
    // The sign is already in the result, so negative zero prints as -0.
    if (a_value == 0.0) return result + "0";

    if (exponent < SMALLEST_FIXED_EXPONENT || exponent >= FIRST_EXPONENT_FORM) {
        result += digits.front();
        if (digits.size() > 1) result.append(".").append(digits, 1);
        const int magnitude = std::abs(exponent);
        result += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) result += '0';
        result += std::to_string(magnitude);
        return result;
    }
    // 0.05 has digits 5 and exponent -2, so one zero goes after the point.
    if (exponent < 0)
        return engine::Concatenate(result, "0.", std::string(static_cast<std::size_t>(-exponent - 1), '0'), digits);

    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    // 1500 has digits 15 and exponent 3: four integer digits, so two zeros are added.
    if (digits.size() <= integerDigits)
        return engine::Concatenate(result, digits, std::string(integerDigits - digits.size(), '0'));
    // 12.5 has digits 125 and exponent 1, so the point goes after the second digit.
    const std::string_view digitsView(digits);
    return engine::Concatenate(result, digitsView.substr(0, integerDigits), ".", digitsView.substr(integerDigits));
}

} // namespace

std::string Point3D::ToString() const {
    return engine::Concatenate("(", GeneralText(m_x), ", ", GeneralText(m_y), ", ", GeneralText(m_z), ")");
}

} // namespace backend
