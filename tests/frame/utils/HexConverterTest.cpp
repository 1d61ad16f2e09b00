/*
 * Checks reading hexadecimal text into a colour and writing a Color32 as text. Reading ignores
 * hashes and counts characters, not bytes: fewer than six give grey instead of an error, and
 * absent text gives white. Otherwise the first three pairs are red, green and blue, and a pair
 * that is not a number throws std::invalid_argument. Neither direction carries alpha: reading
 * yields 1 and writing ends in FF.
 */
#include "frame/utils/HexConverter.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

namespace frame {
namespace {

using engine::Color;
using engine::Color32;

constexpr Color s_orange = Color32{255, 128, 0, 255}.ToColor();

struct HexCase {
    std::string_view m_name;
    std::optional<std::string_view> m_hex;
    Color m_expected;

    friend void PrintTo(const HexCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class HexToColorTest : public testing::TestWithParam<HexCase> {};

TEST_P(HexToColorTest, ReadsTheColour) {
    EXPECT_EQ(HexConverter::HexToColor(GetParam().m_hex), GetParam().m_expected);
}

// White space may take one place of a pair, and the other digit then counts alone: "F 8\t00"
// splits into "F ", "8\t" and "00", which gives 15, 8, 0. " F8 00" splits into " F", "8 " and "00"
// with the same result.
INSTANTIATE_TEST_SUITE_P(
    Table, HexToColorTest,
    testing::Values(HexCase{"AbsentTextIsWhite", std::nullopt, Color{1, 1, 1, 1}},
                    HexCase{"HashAndTwoDigitsIsGrey", "#FF", Color{0.5f, 0.5f, 0.5f, 1}},
                    HexCase{"FiveDigitsLeftAfterTheHashesIsGrey", "##FF800", Color{0.5f, 0.5f, 0.5f, 1}},
                    HexCase{"ThreeCharactersOfSixBytesIsGrey", "\xC3\xA4\xC3\xB6\xC3\xBC", Color{0.5f, 0.5f, 0.5f, 1}},
                    HexCase{"UpperCaseWithHash", "#FF8000", s_orange},
                    HexCase{"LowerCaseWithoutHash", "ff8000", s_orange},
                    HexCase{"HashesInsideAreRemoved", "FF#80#00", s_orange},
                    HexCase{"EightDigitsLoseTheirAlpha", "#FF800080", s_orange},
                    HexCase{"WhiteSpaceAfterTheDigitOfAPair", "F 8\t00", Color32{15, 8, 0, 255}.ToColor()},
                    HexCase{"WhiteSpaceBeforeTheDigitOfAPair", " F8 00", Color32{15, 8, 0, 255}.ToColor()}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

class HexToColorFormatErrorTest : public testing::TestWithParam<std::string_view> {};

TEST_P(HexToColorFormatErrorTest, Throws) {
    EXPECT_THROW((void)HexConverter::HexToColor(GetParam()), std::invalid_argument);
}

// These texts have six characters, so they are long enough not to turn grey. A pair of two blanks
// has no digit, and a sign is refused even beside a digit.
INSTANTIATE_TEST_SUITE_P(Table, HexToColorFormatErrorTest,
                         testing::Values("GG0000", "  0000", "F-0000", "+F0000",
                                         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC"));

TEST(HexConverterTest, ColorToHexWritesRedGreenBlueAndAlwaysFF) {
    EXPECT_EQ(HexConverter::ColorToHex(Color32{255, 128, 0, 10}), "FF8000FF");
    EXPECT_EQ(HexConverter::ColorToHex(Color32{0, 15, 171, 0}), "000FABFF");
}

TEST(HexConverterTest, ColorToHexReadsBackAsTheSameColour) {
    // Alpha 40 is lost on the way, so the colour that comes back has 255 there.
    const Color32 color{107, 120, 134, 40};
    EXPECT_EQ(HexConverter::HexToColor(HexConverter::ColorToHex(color)), (Color32{107, 120, 134, 255}.ToColor()));
}

} // namespace
} // namespace frame
