// End-to-end: a finished tournament's push opens the rankings, which the player walks on their controls.

#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerRankingScreenTest, TheArrowsAProfileAndBackWalkTheRankings) {
    const PlayerRun run = PlayerProcess::RunScript("ranking_screen.pimbo");

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    EXPECT_TRUE(run.Contains(R"(expect: ok text RankingUIView(Clone)/Podium/Place1/Name "tester")")) << run.Text();
    EXPECT_LT(run.IndexOf("screen: Ranking"),
              run.IndexOf(R"(expect: ok text RankingUIView(Clone)/Header/Title "Donations")"))
        << run.Text();
    ASSERT_FALSE(run.m_lines.empty());
    EXPECT_EQ(run.m_lines.back(), "expect: ok screen Home") << run.Text();
}

} // namespace
} // namespace tests
