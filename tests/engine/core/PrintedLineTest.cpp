/*
 * Checks that text from elsewhere cannot break up a printed line or steer the terminal. Control
 * bytes become visible escapes, and everything else, including backslashes and non-ASCII letters,
 * passes unchanged.
 */
#include "engine/core/PrintedLine.h"

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EscapeCase {
    std::string_view m_name;
    std::string_view m_text;
    std::string_view m_printed;

    // Failure messages then show the row's name, not its raw control bytes.
    friend void PrintTo(const EscapeCase& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

class EscapeControlBytesTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeControlBytesTest, ShowsControlBytesAsEscapes) {
    EXPECT_EQ(EscapeControlBytes(GetParam().m_text), GetParam().m_printed);
}

using namespace std::string_view_literals;

// Line breaks and tabs get their short escapes, other control bytes two hex digits: byte 7 becomes
// \x07. The row with a zero byte needs the sv suffix, as a view made from a plain literal would
// end at that byte.
INSTANTIATE_TEST_SUITE_P(Table, EscapeControlBytesTest,
                         testing::Values(EscapeCase{"PlainTextUnchanged", "Hola, Pimbo! \\ ñ", "Hola, Pimbo! \\ ñ"},
                                         EscapeCase{"LineBreaksCannotSplitALine", "one\ntwo\r\n", "one\\ntwo\\r\\n"},
                                         EscapeCase{"TerminalEscapeSequence", "\x1b[2J\x1b]0;title\x07",
                                                    "\\x1b[2J\\x1b]0;title\\x07"},
                                         EscapeCase{"TabAndDelete", "a\tb\x7f", "a\\tb\\x7f"},
                                         EscapeCase{"NulByteKept", "a\0b"sv, "a\\x00b"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(PrintLineTest, PrintsTheEscapedTextAfterThePrefix) {
    testing::internal::CaptureStdout();
    PrintLine("log", "name:\x1b[31mred\n");
    // The text's own line break is escaped; the final one is added by the printing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "log: name:\\x1b[31mred\\n\n");
}

} // namespace
} // namespace engine
