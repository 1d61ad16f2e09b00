/*
 * Checks how TermTable reads tab-separated text, from strings held in the tests themselves. One
 * test parses a well-formed table and queries its cells. A parameterised test feeds in broken
 * tables and compares the message of the std::runtime_error that Parse throws, and the last test
 * does the same kind of check for Load with a path that has no file. The tests share no state.
 */
#include "platform/localization/TermTable.h"
#include "tests/support/BuildPaths.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TermTableTest, ReadsLanguagesTermsAndEscapes) {
    // The text opens with a UTF-8 byte order mark and mixes CRLF, a blank line and a plain LF,
    // none of which may end up in a key or a value. The K after \xBF is not a hex digit, so the
    // escape stops there.
    const TermTable table = TermTable::Parse("\xEF\xBB\xBFKey\tEnglish\tFrench\r\n"
                                             "\r\n"
                                             "Hello\tHello\tBonjour\r\n"
                                             "Lines\tone\\ntwo\\tthree\\\\\t\n",
                                             "Inline.tsv");

    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "French"}));
    EXPECT_EQ(table.Find("Hello", "French"), "Bonjour");
    EXPECT_EQ(table.Find("Lines", "English"), "one\ntwo\tthree\\");
    // An empty cell reads as no translation, not as an empty string, yet the term itself still
    // counts as present in the HasTerm check below.
    EXPECT_EQ(table.Find("Lines", "French"), std::nullopt); // empty cell
    EXPECT_EQ(table.Find("Hello", "German"), std::nullopt); // no such language
    EXPECT_EQ(table.Find("Missing", "English"), std::nullopt);
    EXPECT_TRUE(table.HasTerm("Lines"));
    EXPECT_THAT(table.Terms(), testing::UnorderedElementsAre("Hello", "Lines"));
}

struct MalformedCase {
    std::string_view m_name;
    std::string_view m_text;
    std::string_view m_message;

    // GoogleTest finds this by argument-dependent lookup and prints the case name when a case
    // fails, instead of the raw bytes of the struct.
    friend void PrintTo(const MalformedCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class TermTableMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(TermTableMalformedTest, ThrowsNamingTheFileAndLine) {
    try {
        (void)TermTable::Parse(GetParam().m_text, "Broken.tsv");
        // FAIL records the failure and returns from the test, so a Parse that accepts the text
        // cannot slip through.
        FAIL() << "no error";
    } catch (const std::runtime_error& a_error) {
        EXPECT_THAT(a_error.what(), testing::HasSubstr(std::string(GetParam().m_message)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TermTableMalformedTest,
    testing::Values(
        MalformedCase{"EmptyText", "", "Broken.tsv, line 0: the first row must be"},
        MalformedCase{"HeaderWithoutKey", "Term\tEnglish\n", "line 1: the first row must be"},
        MalformedCase{"HeaderWithoutLanguages", "Key\n", "line 1: the first row must be"},
        MalformedCase{"UnnamedLanguage", "Key\tEnglish\t\n", "line 1: a language column has no name"},
        MalformedCase{"LanguageTwice", "Key\tEnglish\tEnglish\n", "line 1: the language \"English\" has two"},
        MalformedCase{"RowWithTooFewCells", "Key\tEnglish\tFrench\nHello\tHello\n",
                      "line 2: the row has 2 cells, the header 3"},
        MalformedCase{"RowWithoutKey", "Key\tEnglish\n\tHello\n", "line 2: the row has no key"},
        MalformedCase{"KeyTwice", "Key\tEnglish\nA\tx\n\nA\ty\n", "line 4: the key \"A\" appears twice"},
        MalformedCase{"UnknownEscape", "Key\tEnglish\nA\t\\q\n", "line 2: unknown escape"},
        MalformedCase{"LoneBackslash", "Key\tEnglish\nA\tx\\\n", "line 2: a cell ends with a lone backslash"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(TermTableTest, LoadingAMissingFileThrows) {
    EXPECT_THROW((void)TermTable::Load(std::filesystem::path(PIMBO_SOURCE_DIR) / "tests/no-such-table.tsv"),
                 std::runtime_error);
}

} // namespace
} // namespace platform
