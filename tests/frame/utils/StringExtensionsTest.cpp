/*
 * Checks helpers for UTF-8 text: telling blank texts apart, upper-casing the first character,
 * replacing, removing white space and making rich-text markup harmless. White space is meant in
 * the Unicode sense, so no-break and ideographic spaces count along with blanks and tabs. Bytes
 * that are not valid UTF-8 are kept as content and cause no failure. Upper-casing follows the
 * culture, so its test sets one for each row.
 */
#include "frame/utils/StringExtensions.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "tests/frame/utils/ScopedRegionalSettings.h"

namespace frame {
namespace {

struct EmptyCase {
    std::string_view m_name;
    // No value stands for absent text, which counts as empty as well.
    std::optional<std::string_view> m_text;
    bool m_empty;

    friend void PrintTo(const EmptyCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class IsEmptyTest : public testing::TestWithParam<EmptyCase> {};

TEST_P(IsEmptyTest, TellsBlankTextsApart) {
    EXPECT_EQ(StringExtensions::IsEmpty(GetParam().m_text), GetParam().m_empty);
    // NonEmpty has to be the exact opposite for each row, absent text included.
    EXPECT_EQ(StringExtensions::NonEmpty(GetParam().m_text), !GetParam().m_empty);
}

// C2 A0 is the no-break space U+00A0 and E3 80 80 the ideographic space U+3000. The byte FF cannot
// occur in valid UTF-8, yet it makes the text non-empty even between blanks.
INSTANTIATE_TEST_SUITE_P(Table, IsEmptyTest,
                         testing::Values(EmptyCase{"Absent", std::nullopt, true}, EmptyCase{"Empty", "", true},
                                         EmptyCase{"ThreeBlanks", "   ", true},
                                         EmptyCase{"TabsAndLineBreaks", "\t\r\n", true},
                                         EmptyCase{"NoBreakAndIdeographicSpaces", "\xC2\xA0\xE3\x80\x80", true},
                                         EmptyCase{"LetterBetweenBlanks", " a ", false},
                                         EmptyCase{"InvalidByteIsContent", " \xFF ", false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

struct UpperCaseCase {
    std::string_view m_name;
    std::string_view m_culture;
    std::string_view m_text;
    std::string_view m_expected;

    friend void PrintTo(const UpperCaseCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class StringUpperCaseTest : public testing::TestWithParam<UpperCaseCase> {};

TEST_P(StringUpperCaseTest, UpperCasesTheFirstCharacterByTheCulture) {
    const ScopedRegionalSettings settings(GetParam().m_culture, "UTC");
    EXPECT_EQ(StringExtensions::StringUpperCase(GetParam().m_text), GetParam().m_expected);
}

// Upper-casing can change the length: the German sharp s becomes SS, and the Turkish i becomes a
// dotted capital of two bytes. Some literals are split after an escape because a hexadecimal
// escape runs on over any hex digits that follow, and a, b and c are such digits.
INSTANTIATE_TEST_SUITE_P(Table, StringUpperCaseTest,
                         testing::Values(UpperCaseCase{"OneLetter", "en-US", "a", "A"},
                                         UpperCaseCase{"RestStaysAsItIs", "en-US", "aBC def", "ABC def"},
                                         UpperCaseCase{"EnglishDottedI", "en-US", "iyi", "Iyi"},
                                         UpperCaseCase{"TurkishDottedI", "tr-TR", "iyi", "\xC4\xB0yi"},
                                         UpperCaseCase{"TwoByteFirstCharacter", "es-ES", "\xC3\xA1ngel",
                                                       "\xC3\x81ngel"},
                                         UpperCaseCase{"SharpSBecomesTwoLetters", "de-DE",
                                                       "\xC3\x9F"
                                                       "a",
                                                       "SSa"},
                                         UpperCaseCase{"DigitStays", "en-US", "1abc", "1abc"},
                                         UpperCaseCase{"EmptyStaysEmpty", "en-US", "", ""},
                                         UpperCaseCase{"InvalidFirstByteLeavesTheText", "en-US",
                                                       "\xFF"
                                                       "abc",
                                                       "\xFF"
                                                       "abc"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(StringExtensionsReplaceTest, ReplacesEveryOccurrenceOnce) {
    EXPECT_EQ(StringExtensions::Replace("Hola *, * gana", "*", "Ana"), "Hola Ana, Ana gana");
    // Inserted text is not searched again: each a becomes aa once. A search that went back over
    // its own output would never end here.
    EXPECT_EQ(StringExtensions::Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(StringExtensions::Replace("sin marca", "*", "Ana"), "sin marca");
    EXPECT_EQ(StringExtensions::Replace("", "*", "Ana"), "");
    EXPECT_THROW((void)StringExtensions::Replace("abc", "", "x"), std::invalid_argument);
}

TEST(StringExtensionsRemoveWhiteSpaceTest, RemovesEveryKindOfWhiteSpaceAndKeepsTheRest) {
    // The literal is split before Dudid because D is a hex digit and would be read as part of the
    // escape.
    EXPECT_EQ(StringExtensions::RemoveWhiteSpace(" Pack \tde\r\n100\xC2\xA0"
                                                 "Dudid\xE3\x80\x80"),
              "Packde100Dudid");
    // The two bytes of ñ follow the removed blank and must both stay.
    EXPECT_EQ(StringExtensions::RemoveWhiteSpace("Gorra ña"), "Gorraña");
    EXPECT_EQ(StringExtensions::RemoveWhiteSpace("a \xFF b"), "a\xFF"
                                                              "b");
    EXPECT_EQ(StringExtensions::RemoveWhiteSpace(""), "");
}

TEST(StringExtensionsEscapeRichTextTest, MarkupInOutsideTextIsShownAsText) {
    const std::string escaped = StringExtensions::EscapeRichText("<color=#ff0000>ana</color><size=0>");
    // A zero-width space, U+200B, after each opening angle bracket breaks up the tag, while the
    // reader still sees the same characters.
    EXPECT_EQ(escaped, "<\u200Bcolor=#ff0000>ana<\u200B/color><\u200Bsize=0>");
    // The layout reads the result as label markup and returns the whole string, so none of it was
    // taken as a tag.
    EXPECT_EQ(engine::ui::TextLayout::VisibleText(escaped, engine::ui::TextMarkup::Label), escaped);
    EXPECT_EQ(StringExtensions::EscapeRichText("Luis"), "Luis");
}

} // namespace
} // namespace frame
