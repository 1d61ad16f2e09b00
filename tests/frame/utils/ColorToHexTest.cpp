/*
 * Checks that float colours become hexadecimal text in the order red, green, blue, alpha: plain,
 * with a leading hash, or as a colour tag around a text.
 */
#include "frame/utils/ColorToHex.h"

#include <limits>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

namespace frame {
namespace {

using engine::Color;

struct HexadecimalCase {
    // The name also ends the generated test's name, so it has to be unique in the table and made
    // of letters and digits.
    std::string_view m_name;
    Color m_color;
    std::string_view m_expected;

    friend void PrintTo(const HexadecimalCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ToHexadecimalTest : public testing::TestWithParam<HexadecimalCase> {};

TEST_P(ToHexadecimalTest, WritesEightDigits) {
    EXPECT_EQ(ColorToHex::ToHexadecimal(GetParam().m_color), GetParam().m_expected);
}

// 0.5 * 255 is 127.5, midway between two integers, and the even 128 is 80 in hexadecimal; 0.75 *
// 255 is 191.25, which gives BF.
INSTANTIATE_TEST_SUITE_P(
    Table, ToHexadecimalTest,
    testing::Values(
        HexadecimalCase{"HalfRoundsUpToTheEven128", Color{1, 0.5f, 0, 1}, "FF8000FF"},
        // 2.5 rounds down to 2 and 3.5 up to 4: ties go to the even neighbour.
        HexadecimalCase{"TiesGoToTheEvenNeighbour", Color{2.5f / 255, 3.5f / 255, 0.25f, 0.75f}, "020440BF"},
        HexadecimalCase{"ChannelsOutsideZeroToOneClamp", Color{1.5f, -0.2f, 0, 2}, "FF0000FF"},
        HexadecimalCase{"NotANumberIsZero", Color{std::numeric_limits<float>::quiet_NaN(), 1, 1, 1}, "00FFFFFF"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(ColorToHexTest, HashFormAndColourTag) {
    EXPECT_EQ(ColorToHex::ToHashHexadecimal(Color{1, 0.5f, 0, 1}), "#FF8000FF");
    EXPECT_EQ(ColorToHex::ToColorHtmlTag(Color{1, 0, 0, 1}, "abc"), "<color=#FF0000FF>abc</color>");
}

} // namespace
} // namespace frame
