// End-to-end: the tournament road walked on its screens over the local backend, from the home's card
// through the defence set-up, the lobby and the attack set-up into the game and its summary, and the
// may-play request's time-out and refusal.

#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerTournamentRoadTest, ANewPlayerSendsADefenceAndPlaysAGameFromTheLobbyToTheSummaryAndBack) {
    const PlayerRun run = PlayerProcess::RunScript("tournament_road.pimbo");

    // The screens in the order of the road.
    std::size_t previous = 0;
    for (const char* screen : {"screen: Home", "screen: TournamentDefense", "screen: TournamentIntro",
                               "screen: TournamentAttack", "screen: Game-Main", "screen: Game-FinishedParticipation"}) {
        const std::size_t at = run.IndexOf(screen);
        EXPECT_LT(at, run.m_lines.size()) << screen << "\n" << run.Text();
        EXPECT_GE(at, previous) << screen << " came too early\n" << run.Text();
        previous = at;
    }
    EXPECT_EQ(run.Text().find("expect: FAILED"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

TEST(PlayerTournamentRoadTest, ATimedOutMayPlayRequestIsSentAgainAndTheGameOpensWithOneLifeSpent) {
    const PlayerRun run = PlayerProcess::RunScript("tournament_play_timeout.pimbo");

    EXPECT_TRUE(run.Contains("expect: ok screen Game-Main")) << run.Text();
    EXPECT_TRUE(
        run.Contains("expect: ok text TournamentIntroUIView(Clone)/Canvas/Content/Main/Attack/Lives/Count \"2\""))
        << run.Text();
    EXPECT_EQ(run.Text().find("expect: FAILED"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

TEST(PlayerTournamentRoadTest, ARefusedMayPlayRequestOpensTheDoorsAgainWithTheErrorAndPlayWorksAgain) {
    const PlayerRun run = PlayerProcess::RunScript("tournament_play_failed.pimbo");

    const std::string title =
        "expect: ok text TournamentAttackUIView(Clone)/Canvas/NotificationPanelUIComponent(Clone)/Window/Title "
        "\"Oops!\"";
    const std::size_t first = run.IndexOf(title);
    ASSERT_LT(first, run.m_lines.size()) << run.Text();
    // Play pressed again asks the server again, and is refused again.
    std::size_t shown = 0;
    for (const std::string& line : run.m_lines)
        shown += line == title ? 1 : 0;
    EXPECT_EQ(shown, 2u) << run.Text();
    EXPECT_EQ(run.Text().find("expect: FAILED"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

} // namespace
} // namespace tests
