// End-to-end: the Shooter walked on its own controls against the local backend, from its level on the
// arcade map to the arcade result. Its level opens with a medal on each level before it, so the walk
// starts on the data the earlier levels' walks left, and plays the fourth level first.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {
namespace {

// The classic game's character jumps to a random spot after each tap: these draws keep it in view.
const std::vector<std::string> CHARACTER_DRAWS{"--seed", "11"};
// The rounds, the bins, the rubbish and the waves are drawn at random: the same draws in every run.
const std::vector<std::string> GAME_DRAWS{"--seed", "7"};

TEST(PlayerShooterGameTest,
     TwoFingersHeldUprightStartTheGameWithTheBeamShotsOnTheFacedEnemiesScoreAndTheLostShipReportsThem) {
    const TemporaryFolder data;
    for (const auto& [script, draws] :
         {std::pair{"arcade_map.pimbo", CHARACTER_DRAWS}, std::pair{"protector_game.pimbo", GAME_DRAWS},
          std::pair{"recycle_game.pimbo", GAME_DRAWS}}) {
        const PlayerRun earlier = PlayerProcess::RunScriptIn(data.Path(), script, draws);
        ASSERT_EQ(earlier.m_exitCode, 0) << earlier.Text();
    }
    const PlayerRun run = PlayerProcess::RunScriptIn(data.Path(), "shooter_game.pimbo", GAME_DRAWS);

    EXPECT_TRUE(
        run.MissingInOrder({"log: LocalBackend: arcade level 4 of world 1 scored 12, medal 1, 10 Dudid",
                            "expect: ok screen Game-Shooter",
                            // Held flat, two fingers on the buttons: both bars stay empty.
                            "dump:         Fill [RectTransform (170, 380, 60 x 400), Image sprite \"ChargeBar\", fill "
                            "0, no raycast]",
                            "dump:         Fill [RectTransform (850, 380, 60 x 400), Image sprite \"ChargeBar\", fill "
                            "0, no raycast]",
                            "expect: ok log ms on big laser", "expect: ok log damage done.",
                            // Each heavy shot fired on a button at the enemy the phone faced destroyed it.
                            "expect: ok text "
                            "Game-ShooterUIView(Clone)/GameCommonGUI(Clone)/CanvasMainContainer/Score/ScoreText \"1\"",
                            "expect: ok text "
                            "Game-ShooterUIView(Clone)/GameCommonGUI(Clone)/CanvasMainContainer/Score/ScoreText \"2\"",
                            // The last shot is still exploding where it hit, its collider off.
                            "dump:     Laser(Clone) [SphereCollider (disabled), LaserShoot]", "screen: InfoMinigameEnd",
                            "log: LocalBackend: arcade level 5 of world 1 scored 2, medal 0, 0 Dudid",
                            "expect: ok text InfoMinigameEndUIView(Clone)/Content/Title \"Mad Hunter\"",
                            "expect: ok text InfoMinigameEndUIView(Clone)/Content/LastScore \"Score: 2\""})
            .empty())
        << run.Text();
    EXPECT_EQ(std::ranges::count_if(run.m_lines,
                                    [](const std::string& a_line) {
                                        return a_line.starts_with("log: LocalBackend: arcade level 5 of world 1");
                                    }),
              1)
        << "the lost ship reports the game once\n"
        << run.Text();
    EXPECT_EQ(run.Text().find("error:"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

} // namespace
} // namespace tests
