/*
 * Measures text with a made-up font in which each character has the same advance, so the expected
 * sizes can be counted by hand. One parameterised test takes rows from a table and asks for the
 * preferred width and the line count of the same text. A separate test checks which characters are
 * left once markup is taken out.
 */
#include "engine/ui/TextLayout.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine::ui {
namespace {

struct MeasureCase {
    std::string m_name;
    std::string m_text;
    TextMarkup m_markup;
    // Without a value, only the newlines in the text break lines.
    std::optional<float> m_wrapWidth;
    float m_width;
    int m_lines;
};

class TextLayoutTest : public testing::TestWithParam<MeasureCase> {};

// Every character 10 wide, lines 20 high.
TEST_P(TextLayoutTest, MeasuresWidthAndLines) {
    const MeasureCase& row = GetParam();
    const TextMeasure measure{.m_advance = 10.0f, .m_lineHeight = 20.0f, .m_markup = row.m_markup};
    // The wrap width plays no part here: "one two three" measures 13 × 10 = 130 even in the row
    // that wraps at 50.
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(row.m_text, measure), row.m_width);
    EXPECT_EQ(TextLayout::LineCount(row.m_text, measure, row.m_wrapWidth), row.m_lines);
}

// In BreaksALongWord a width of 30 holds three characters, so ten letters without a space split 3
// + 3 + 3 + 1 into four lines.
INSTANTIATE_TEST_SUITE_P(
    Table, TextLayoutTest,
    testing::Values(MeasureCase{"Empty", "", TextMarkup::Label, std::nullopt, 0, 0},
                    MeasureCase{"OneLine", "Play", TextMarkup::Label, std::nullopt, 40, 1},
                    MeasureCase{"LongestOfSeveralLines", "ab\nabcde\nabc", TextMarkup::Label, std::nullopt, 50, 3},
                    MeasureCase{"LabelMarkupTakesNoRoom", "<color=#FF0000FF>Hi</color> <b>you</b>", TextMarkup::Label,
                                std::nullopt, 60, 1},
                    MeasureCase{"UnknownTagsAreText", "<x>", TextMarkup::Label, std::nullopt, 30, 1},
                    MeasureCase{"NoMarkupCountsTags", "<b>a</b>", TextMarkup::None, std::nullopt, 80, 1},
                    MeasureCase{"StyledMarkup", "<u>a</u><sprite=3>", TextMarkup::Styled, std::nullopt, 10, 1},
                    MeasureCase{"CodePointsNotBytes", "\xC3\xA9t\xC3\xA9", TextMarkup::Label, std::nullopt, 30, 1},
                    // "one two three" at 50: "one " fits, "two" would end at 70, so it wraps, and so on.
                    MeasureCase{"WrapsAtSpaces", "one two three", TextMarkup::Label, 50.0f, 130, 3},
                    MeasureCase{"FitsExactly", "abcde", TextMarkup::Label, 50.0f, 50, 1},
                    MeasureCase{"BreaksALongWord", "abcdefghij", TextMarkup::Label, 30.0f, 100, 4}),
    kRowName);

TEST(TextLayoutVisibleTest, LeavesTheMarkupOut) {
    // A tag that the label markup does not know stays as text.
    EXPECT_EQ(TextLayout::VisibleText("<color=#000000FF>.</color><b>A</b><x>", TextMarkup::Label), ".A<x>");
    EXPECT_EQ(TextLayout::VisibleText("<b>A</b>", TextMarkup::None), "<b>A</b>");
}

} // namespace
} // namespace engine::ui
