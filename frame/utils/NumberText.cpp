#include "frame/utils/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <unicode/numberformatter.h>

#include "frame/utils/RegionalSettings.h"

namespace frame {
namespace {

// The longest fixed-notation text of a double: 309 integer digits, a point, 17 significant decimals
// behind up to 324 zeros, and a sign.
constexpr std::size_t kLongestFixedText{700};

// Beyond this magnitude a double has no decimal places left to round.
constexpr double kLargestRoundable{1e16};

constexpr std::array<double, 16> kPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

template <typename T> std::string ShortestFixed(T a_value) {
    std::array<char, kLongestFixedText> buffer{};
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), a_value, std::chars_format::fixed);
    if (written.ec != std::errc{}) throw std::logic_error("NumberText: the buffer is too small for a number");
    return std::string(buffer.data(), written.ptr);
}

// The culture's formatter, made again only when the culture changed since the last text.
const icu::number::LocalizedNumberFormatter& CultureFormatter() {
    static std::string s_cultureName;
    static icu::number::LocalizedNumberFormatter s_formatter;
    const icu::Locale culture = RegionalSettings::Culture();
    if (s_cultureName.empty() || s_cultureName != culture.getName()) {
        s_formatter = icu::number::NumberFormatter::withLocale(culture)
                          .grouping(UNUM_GROUPING_OFF)
                          .precision(icu::number::Precision::unlimited());
        s_cultureName = culture.getName();
    }
    return s_formatter;
}

std::string Localised(const icu::number::FormattedNumber& a_number, UErrorCode& a_status) {
    const icu::UnicodeString text = a_number.toString(a_status);
    if (U_FAILURE(a_status))
        throw std::runtime_error(std::string("NumberText: the culture could not write a number: ") +
                                 u_errorName(a_status));
    std::string result;
    text.toUTF8String(result);
    return result;
}

template <typename T> std::string CultureText(T a_value) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::LocalizedNumberFormatter& formatter = CultureFormatter();
    // The digits are chosen here, for the value's own type; the culture only writes them.
    if (!std::isfinite(a_value)) return Localised(formatter.formatDouble(static_cast<double>(a_value), status), status);
    const std::string digits = ShortestFixed(a_value);
    return Localised(formatter.formatDecimal(icu::StringPiece(digits), status), status);
}

template <typename T> std::string InvariantText(T a_value) {
    if (std::isnan(a_value)) return "NaN";
    if (std::isinf(a_value)) return a_value > 0 ? "Infinity" : "-Infinity";
    return ShortestFixed(a_value);
}

} // namespace

std::string NumberText::Culture(float a_value) {
    return CultureText(a_value);
}

std::string NumberText::Culture(double a_value) {
    return CultureText(a_value);
}

std::string NumberText::Invariant(float a_value) {
    return InvariantText(a_value);
}

std::string NumberText::Invariant(double a_value) {
    return InvariantText(a_value);
}

double NumberText::RoundHalfToEven(double a_value, int a_decimals) {
    if (a_decimals < 0 || a_decimals >= static_cast<int>(kPowersOfTen.size()))
        throw std::out_of_range("NumberText::RoundHalfToEven: " + std::to_string(a_decimals) +
                                " decimal places; give 0 to 15");
    if (!std::isfinite(a_value) || std::abs(a_value) >= kLargestRoundable) return a_value;
    const double scale = kPowersOfTen[static_cast<std::size_t>(a_decimals)];
    // nearbyint rounds a midpoint to even under the default rounding mode, which the app never changes.
    return std::nearbyint(a_value * scale) / scale;
}

} // namespace frame
