// End-to-end: a power-up chosen on the attack set-up and used in the tournament game on its own controls,
// over the local backend.

#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerPowerUpsTest, TheSamuraiFromTheTrunkFreezesTheGameAndItsStrokeCutsTheRivalForAPoint) {
    const PlayerRun run = PlayerProcess::RunScript("tournament_samurai.pimbo");

    const std::size_t game = run.IndexOf("expect: ok screen Game-Main");
    ASSERT_LT(game, run.m_lines.size()) << run.Text();
    // While marking: the petals fall and the mark camera records the strokes.
    const std::size_t marking = run.IndexOf("dump:   markCamera [Camera]");
    EXPECT_GT(marking, game) << run.Text();
    EXPECT_LT(run.IndexOf("dump:   PS_Sakura_Petal(Clone) [SakuraPetal]"), run.m_lines.size()) << run.Text();
    // The cut scores, and its slash effect is left in the view.
    const std::size_t scored = run.IndexOf(
        "expect: ok text Game-MainUIView(Clone)/GameCommonGUI(Clone)/CanvasMainContainer/Score/ScoreText \"1\"");
    EXPECT_GT(scored, marking) << run.Text();
    EXPECT_NE(run.Text().find("(Clone) [SamuraiSlashParticle"), std::string::npos) << run.Text();
    EXPECT_EQ(run.Text().find("expect: FAILED"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

TEST(PlayerPowerUpsTest, TheBoomerangBoughtInTheStoreAndSlottedFromTheTrunkIsThrownByASwingAndScores) {
    const PlayerRun run = PlayerProcess::RunScript("tournament_boomerang.pimbo");

    const std::size_t bought = run.IndexOf("expect: ok text StoreUIView(Clone)/Viewer/Content/Quantity \"You have 1\"");
    ASSERT_LT(bought, run.m_lines.size()) << run.Text();
    const std::size_t game = run.IndexOf("expect: ok screen Game-Main");
    EXPECT_GT(game, bought) << run.Text();
    // In the hand it hangs from the AR camera; thrown, it flies in the game's view, where its strikes leave
    // their impacts.
    const std::size_t inHand = run.IndexOf("dump:     boomerang(Clone) [SphereCollider, AudioSource, Boomerang]");
    EXPECT_GT(inHand, game) << run.Text();
    const std::size_t scored = run.IndexOf(
        "expect: ok text Game-MainUIView(Clone)/GameCommonGUI(Clone)/CanvasMainContainer/Score/ScoreText \"5\"");
    EXPECT_GT(scored, inHand) << run.Text();
    EXPECT_GT(run.IndexOf("dump:   boomerang(Clone) [SphereCollider, AudioSource, Boomerang]"), scored) << run.Text();
    EXPECT_GT(run.IndexOf("dump:   boomerang_impact(Clone) (inactive)"), scored) << run.Text();
    EXPECT_EQ(run.Text().find("expect: FAILED"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

} // namespace
} // namespace tests
