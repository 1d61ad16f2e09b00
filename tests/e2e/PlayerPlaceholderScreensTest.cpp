// End-to-end: the screens without content lead a signed-in player home again.

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// The index of the first line a_line at or after a_from; the count of lines when there is none.
std::size_t IndexAfter(const PlayerRun& a_run, std::size_t a_from, std::string_view a_line) {
    const auto from = a_run.m_lines.begin() + static_cast<std::ptrdiff_t>(std::min(a_from, a_run.m_lines.size()));
    return static_cast<std::size_t>(std::find(from, a_run.m_lines.end(), a_line) - a_run.m_lines.begin());
}

TEST(PlayerPlaceholderScreensTest, TheClosetAndTheAchievementsLeadHome) {
    const PlayerRun run = PlayerProcess::RunScript("placeholder_screens.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    const std::size_t closet = run.IndexOf("screen: Closet");
    const std::size_t achievements = run.IndexOf("screen: Archivements");
    ASSERT_LT(achievements, run.m_lines.size()) << run.Text();
    EXPECT_LT(closet, achievements) << run.Text();
    EXPECT_LT(IndexAfter(run, closet, "screen: Home"), achievements) << "back from the closet leads home" << run.Text();
    EXPECT_LT(IndexAfter(run, achievements, "screen: Home"), run.m_lines.size())
        << "the achievements' back button leads home" << run.Text();
}

} // namespace
} // namespace tests
