// End-to-end: the player's calendar, set with --calendar or the `calendar` command, starts where it is told
// and moves on with the fixed clock.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// Extra arguments for the script run, naming the same scene that CalendarShell gives to the shell
// runs.
const std::vector<std::string> CLOCK_SCENE{"--scene", "tests/e2e/scenes/Clock"};

// Puts the value under test behind --calendar and ends with the shell command, whose input the
// caller passes separately. The view is copied into a string, so the result does not depend on the
// caller's text.
std::vector<std::string> CalendarShell(std::string_view a_calendar) {
    return {"--calendar", std::string(a_calendar), "--scene", "tests/e2e/scenes/Clock", "shell"};
}

// One accepted value and the form it is printed in. The views point at string literals, which
// outlive the tests.
struct GoodOption {
    std::string_view m_name;
    std::string_view m_value;
    std::string_view m_printed;

    // GoogleTest finds this by argument-dependent lookup and shows the row's name in its messages;
    // without it the struct would be printed as raw bytes.
    friend void PrintTo(const GoodOption& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

class PlayerCalendarGoodOptionTest : public testing::TestWithParam<GoodOption> {};

TEST_P(PlayerCalendarGoodOptionTest, StartsTheCalendarThere) {
    const GoodOption& row = GetParam();
    const PlayerRun run = PlayerProcess::Run(CalendarShell(row.m_value), "calendar\n");
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("calendar: " + std::string(row.m_printed))) << run.Text();
}

// Whole seconds gain .000 when printed, while 23:59:59.999 must come back unchanged, not rounded
// into the next day. The lambda turns the row's name into the test's suffix, so names must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Table, PlayerCalendarGoodOptionTest,
                         testing::Values(GoodOption{"Seconds", "2026-12-27T22:30:00Z", "2026-12-27T22:30:00.000Z"},
                                         GoodOption{"Milliseconds", "2026-02-28T23:59:59.999Z",
                                                    "2026-02-28T23:59:59.999Z"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

struct BadOption {
    std::string_view m_name;
    std::string_view m_value;

    friend void PrintTo(const BadOption& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

class PlayerCalendarBadOptionTest : public testing::TestWithParam<BadOption> {};

// A refused value has to end the run with exit code 2 and be quoted back in the message, so a row
// needs no printed form.
TEST_P(PlayerCalendarBadOptionTest, IsAUsageErrorNamingTheOption) {
    const BadOption& row = GetParam();
    const PlayerRun run = PlayerProcess::Run(CalendarShell(row.m_value), "calendar\n");
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains(
        R"(pimbo: --calendar takes a UTC time such as 2026-12-27T22:30:00Z or 2026-12-27T22:30:00.250Z, not ")" +
        std::string(row.m_value) + "\""))
        << run.Text();
    // The shell's calendar command must not have answered with the refused time.
    EXPECT_FALSE(run.Contains("calendar: " + std::string(row.m_value))) << run.Text();
}

// Each row breaks the format differently: no UTC mark, a month of 13, a word that is no time, and
// no text at all.
INSTANTIATE_TEST_SUITE_P(Table, PlayerCalendarBadOptionTest,
                         testing::Values(BadOption{"MissingZ", "2026-12-27T22:30:00"},
                                         BadOption{"BadMonth", "2026-13-27T22:30:00Z"}, BadOption{"Garbage", "noon"},
                                         BadOption{"Empty", ""}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The option is the last argument, so nothing follows that could be taken as its value.
TEST(PlayerCalendarOptionTest, NeedsAValueAndIsInTheUsage) {
    const PlayerRun run = PlayerProcess::Run({"--calendar"});
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("pimbo: --calendar needs a value")) << run.Text();
    // The usage entry is looked for inside each line, because other options may share its line.
    bool listed = false;
    for (const std::string& line : run.m_lines)
        listed = listed || line.find("[--calendar UTC-TIME]") != std::string::npos;
    EXPECT_TRUE(listed) << run.Text();
}

TEST(PlayerCalendarCommandTest, SetsTheCalendarWhichMovesOnWithTheClock) {
    const PlayerRun run = PlayerProcess::RunScript("calendar.pimbo", CLOCK_SCENE);

    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    const std::vector<std::string> expected{
        "calendar: 2026-12-27T22:30:00.000Z", "calendar: 2026-12-27T22:31:30.000Z",
        "calendar: 2026-12-27T22:31:31.000Z", "calendar: 2027-01-01T00:00:00.250Z",
        "error: line 8: UTC-TIME takes a UTC time such as 2026-12-27T22:30:00Z or "
        "2026-12-27T22:30:00.250Z, not \"2026-12-27T22:30:00\" (usage: calendar [UTC-TIME])"};
    // The assertion stops the test at the first line not found, so the order check below compares
    // only positions of lines that exist. The first entry has no predecessor, and index - 1 would
    // wrap around there.
    for (std::size_t index = 0; index < expected.size(); ++index) {
        ASSERT_TRUE(run.Contains(expected[index])) << expected[index] << "\n" << run.Text();
        if (index > 0) {
            EXPECT_LT(run.IndexOf(expected[index - 1]), run.IndexOf(expected[index])) << expected[index];
        }
    }
}

TEST(PlayerCalendarCommandTest, IsListedByHelp) {
    const PlayerRun run = PlayerProcess::Run({"--scene", "tests/e2e/scenes/Clock", "shell"}, "help\n");
    bool listed = false;
    for (const std::string& line : run.m_lines)
        listed = listed || line.starts_with("help: calendar [UTC-TIME]: ");
    // Only the start of the help line is fixed, up to the colon and space; the description after
    // it can be reworded freely.
    EXPECT_TRUE(listed) << run.Text();
}

} // namespace
} // namespace tests
