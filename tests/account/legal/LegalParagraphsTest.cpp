/*
 * Table test for SplitIntoParagraphs: a row holds a text and the paragraphs expected from it, in
 * order.
 */
#include "account/legal/LegalParagraphs.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace account {
namespace {

// m_name becomes part of the test name, so it must be unique in the table and hold only letters,
// digits or underscores.
struct SplitCase {
    std::string_view m_name;
    std::string_view m_text;
    std::vector<std::string> m_paragraphs;
};

class LegalParagraphsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(LegalParagraphsTest, SplitsAtEveryLineEndAndDropsEmptyPieces) {
    EXPECT_EQ(SplitIntoParagraphs(GetParam().m_text), GetParam().m_paragraphs);
}

// "\r" and "\n" each end a piece by themselves. "One\r\nTwo\r\n" therefore also yields empty
// pieces between and after the pairs, and dropping those leaves One and Two. Spaces are not
// trimmed, and a text with nothing but line ends gives an empty list.
INSTANTIATE_TEST_SUITE_P(Table, LegalParagraphsTest,
                         testing::Values(SplitCase{"OneLine", "Rules apply.", {"Rules apply."}},
                                         SplitCase{"LineFeeds", "One\nTwo\nThree", {"One", "Two", "Three"}},
                                         SplitCase{"CarriageReturns", "One\rTwo", {"One", "Two"}},
                                         SplitCase{"WindowsLineEnds", "One\r\nTwo\r\n", {"One", "Two"}},
                                         SplitCase{"BlankLinesBetween", "One\n\n\nTwo", {"One", "Two"}},
                                         SplitCase{"LeadingAndTrailing", "\n\rOne\n", {"One"}},
                                         SplitCase{"SpacesStay", " One \n Two", {" One ", " Two"}},
                                         SplitCase{"Empty", "", {}}, SplitCase{"OnlyLineEnds", "\r\n\n\r", {}}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace account
