// Numbers as screens write them: shortest texts in the device's culture and half-to-even rounding.
#include "frame/utils/NumberText.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/frame/utils/ScopedRegionalSettings.h"

namespace frame {
namespace {

struct TextCase {
    std::string_view m_name;
    double m_value;
    // Selects the overload: the double in m_value is cast back to float, so that 2.34 gets the
    // shortest text of a float. The same float widened to double needs 2.3399999141693115 to be
    // told apart from its neighbours.
    bool m_isFloat;
    std::string_view m_english;
    std::string_view m_spanish;
};

// GoogleTest finds this function through the argument's namespace and prints the row's name in
// failure messages, so it has to stay in the same namespace as TextCase.
void PrintTo(const TextCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class NumberTextCultureTest : public testing::TestWithParam<TextCase> {};

std::string CultureText(const TextCase& a_row) {
    return a_row.m_isFloat ? NumberText::Culture(static_cast<float>(a_row.m_value))
                           : NumberText::Culture(a_row.m_value);
}

TEST_P(NumberTextCultureTest, WritesTheShortestTextWithTheCulturesSeparator) {
    const TextCase& row = GetParam();
    {
        // Each culture has its own block, so that the previous settings are back before the next
        // ones are saved and set.
        const ScopedRegionalSettings culture("en-US", "UTC");
        EXPECT_EQ(CultureText(row), row.m_english);
    }
    {
        const ScopedRegionalSettings culture("es-ES", "UTC");
        EXPECT_EQ(CultureText(row), row.m_spanish);
    }
}

// Exponents and grouping stay out of these texts: 1e7 is 10000000, and 1234567.5 has no thousands
// separator in either culture.
INSTANTIATE_TEST_SUITE_P(Table, NumberTextCultureTest,
                         testing::Values(TextCase{"FloatKeepsItsOwnDigits", 2.34, true, "2.34", "2,34"},
                                         TextCase{"FloatTenth", 0.1, true, "0.1", "0,1"},
                                         TextCase{"DoubleOfAFloatShowsItsDigits", static_cast<double>(2.34f), false,
                                                  "2.3399999141693115", "2,3399999141693115"},
                                         TextCase{"Zero", 0.0, true, "0", "0"},
                                         TextCase{"Whole", 12.0, false, "12", "12"},
                                         TextCase{"NoGrouping", 1234567.5, false, "1234567.5", "1234567,5"},
                                         TextCase{"LargeFloatStaysPositional", 1e7, true, "10000000", "10000000"},
                                         TextCase{"Negative", -0.5, false, "-0.5", "-0,5"},
                                         TextCase{"Tiny", 0.00012, false, "0.00012", "0,00012"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(NumberTextTest, InvariantTextIgnoresTheCulture) {
    const ScopedRegionalSettings culture("es-ES", "UTC");
    // Spanish would write a comma here; the point shows that the culture is not consulted.
    EXPECT_EQ(NumberText::Invariant(999.99f), "999.99");
    EXPECT_EQ(NumberText::Invariant(1234.5), "1234.5");
    EXPECT_EQ(NumberText::Invariant(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText::Invariant(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberTextTest, NonFiniteValuesTakeTheCulturesSymbols) {
    const ScopedRegionalSettings culture("en-US", "UTC");
    // The culture supplies a sign for infinity, where the invariant form uses a word.
    EXPECT_EQ(NumberText::Culture(std::numeric_limits<double>::infinity()), "∞");
    EXPECT_EQ(NumberText::Culture(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(NumberTextTest, FollowsACultureChangeBetweenTexts) {
    const ScopedRegionalSettings english("en-US", "UTC");
    EXPECT_EQ(NumberText::Culture(1.5), "1.5");
    // Set directly while the scoped object is alive; its destructor still puts back the culture
    // from before the test. A formatter kept from the first call would go on writing 1.5 here.
    RegionalSettings::SetCulture("de-DE");
    EXPECT_EQ(NumberText::Culture(1.5), "1,5");
}

struct RoundCase {
    std::string_view m_name;
    double m_value;
    int m_decimals;
    // Compared exactly, so rounding has to yield the very double that the literal stands for, such
    // as 0.12, and not a neighbour left over from scaling.
    double m_expected;
};

void PrintTo(const RoundCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class NumberTextRoundTest : public testing::TestWithParam<RoundCase> {};

TEST_P(NumberTextRoundTest, RoundsAMidpointToEven) {
    const RoundCase& row = GetParam();
    EXPECT_EQ(NumberText::RoundHalfToEven(row.m_value, row.m_decimals), row.m_expected);
}

// 0.125 and 0.375 are exact in binary and so are true midpoints: 12.5 goes to 12 and 37.5 to 38.
// 2.675f is slightly below its midpoint, about 2.67499995, and goes to 2.67. At 1e17 a double has
// no fraction left, so the value comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Table, NumberTextRoundTest,
                         testing::Values(RoundCase{"ExactMidpointDown", 0.125, 2, 0.12},
                                         RoundCase{"ExactMidpointUp", 0.375, 2, 0.38},
                                         RoundCase{"FloatBelowItsMidpoint", static_cast<double>(2.675f), 2, 2.67},
                                         RoundCase{"Zero", 0.0, 2, 0.0}, RoundCase{"NegativeMidpoint", -2.5, 0, -2.0},
                                         RoundCase{"WholeMidpointUp", 1.5, 0, 2.0},
                                         RoundCase{"NoChange", 3.25, 2, 3.25},
                                         RoundCase{"TooLargeToRound", 1e17 + 0.0, 2, 1e17}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(NumberTextTest, RoundingRefusesPlacesOutsideTheTable) {
    EXPECT_THROW((void)NumberText::RoundHalfToEven(1.0, -1), std::out_of_range);
    EXPECT_THROW((void)NumberText::RoundHalfToEven(1.0, 16), std::out_of_range);
    // Not-a-number passes through without an exception; it never equals itself, so EXPECT_EQ could
    // not check it.
    EXPECT_TRUE(std::isnan(NumberText::RoundHalfToEven(std::numeric_limits<double>::quiet_NaN(), 2)));
}

} // namespace
} // namespace frame
