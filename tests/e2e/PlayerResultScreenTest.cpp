// End-to-end: a player who played the day's tournament walks its result screen on its own controls.

#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerResultScreenTest, TheWinningsAndTicketsLeadThroughTheBoxToTheClaimInTheWallet) {
    const PlayerRun run = PlayerProcess::RunScript("result_screen.pimbo");

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    // One result request for the screen, answered with the first place's prize.
    EXPECT_TRUE(run.Contains(R"(expect: ok text ResultGameUIView(Clone)/Content/Presentation/MoneyWon "50 €")"))
        << run.Text();
    // The counter runs down while the tickets fly, then the box mixes and reveals the win.
    const std::size_t counted = run.IndexOf("log: Complete");
    const std::size_t mixed = run.IndexOf("log: Exit");
    const std::size_t asked =
        run.IndexOf(R"(analytics: event category="Torneo" action="VistaPantallaValoraApp" value=0)");
    const std::size_t claimed =
        run.IndexOf(R"(analytics: event category="ResultadosGanador" action="TapDameMoneyPantGanador" value=0)");
    EXPECT_LT(run.IndexOf("screen: ResultGame"), counted) << run.Text();
    EXPECT_LT(counted, mixed) << run.Text();
    EXPECT_LT(mixed, asked) << run.Text();
    EXPECT_LT(asked, claimed) << run.Text();
    EXPECT_LT(claimed, run.IndexOf("screen: Wallet")) << run.Text();
    EXPECT_TRUE(
        run.Contains("dump:       Won [RectTransform (90, 1250, 900 x 140), CanvasGroup alpha 1, Label \"You won!\"]"))
        << run.Text();
}

TEST(PlayerResultScreenTest, PlayAgainLeadsHomeWhileNoTournamentIsOpen) {
    const PlayerRun run = PlayerProcess::RunScript("result_play_again_closed.pimbo");

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_LT(
        run.IndexOf("screen: ResultGame"),
        run.IndexOf(R"(analytics: event category="ResultadosGanador" action="TapVolveraJugarPantGanador" value=0)"))
        << run.Text();
    ASSERT_FALSE(run.m_lines.empty());
    EXPECT_EQ(run.m_lines.back(), "expect: ok screen Home") << run.Text();
}

TEST(PlayerResultScreenTest, PlayAgainLeadsOnToTheTournamentOnceTheNextOneOpened) {
    const PlayerRun run = PlayerProcess::RunScript("result_play_again.pimbo");

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_LT(run.IndexOf("log: <<<<<<<<< OnServerNotificationArrival: ActivatedTapper"),
              run.IndexOf("screen: TournamentDefense"))
        << run.Text();
}

} // namespace
} // namespace tests
