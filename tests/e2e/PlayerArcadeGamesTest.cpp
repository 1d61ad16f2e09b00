// End-to-end: the arcade's Protector and Recycle games walked on their own controls against the local
// backend, each entered from its level on the arcade map and played to the arcade result screen. A level
// opens with a medal on the one before it, so each walk starts on the data the earlier levels' walks left.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {
namespace {

// The classic game's character jumps to a random spot after each tap: these draws keep it in view.
const std::vector<std::string> CHARACTER_DRAWS{"--seed", "11"};
// The rounds, the bins and the rubbish are drawn at random: the same draws in every run.
const std::vector<std::string> GAME_DRAWS{"--seed", "7"};

[[nodiscard]] std::size_t Count(const std::string& a_text, const std::string& a_line) {
    std::size_t count = 0;
    for (std::size_t at = a_text.find(a_line); at != std::string::npos; at = a_text.find(a_line, at + 1))
        ++count;
    return count;
}

// Plays the levels before the one a test walks, each to a medal, on the test's data folder.
class PlayerArcadeGamesTest : public testing::Test {
protected:
    void PlayEarlierLevel(std::string_view a_script, const std::vector<std::string>& a_draws) const {
        const PlayerRun run = PlayerProcess::RunScriptIn(m_data.Path(), a_script, a_draws);
        ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    }
    [[nodiscard]] PlayerRun Walk(std::string_view a_script) const {
        return PlayerProcess::RunScriptIn(m_data.Path(), a_script, GAME_DRAWS);
    }

    const TemporaryFolder m_data;
};

TEST_F(PlayerArcadeGamesTest, AProtectorCanTappedAwayScoresThirtyAndThreeHitsOpenTheResultOnce) {
    PlayEarlierLevel("arcade_map.pimbo", CHARACTER_DRAWS);
    const PlayerRun run = Walk("protector_game.pimbo");

    EXPECT_TRUE(run.MissingInOrder({"expect: ok text ArcadeMapUIView(Clone)/ZVKInfoMiniGameViewPart(Clone)/"
                                    "Window/Title \"Protector\"",
                                    "expect: ok screen Game-Protector", "expect: ok text ScoreText \"0\"",
                                    "log: Cans: 1 - Speed: 3.886567", "expect: ok text ScoreText \"30\"",
                                    "screen: InfoMinigameEnd",
                                    "log: LocalBackend: arcade level 2 of world 1 scored 540, medal 3, 70 Dudid",
                                    "expect: ok text InfoMinigameEndUIView(Clone)/Content/LastScore \"Score: 540\"",
                                    "expect: ok text ArcadeMapUIView(Clone)/Level3(Clone)/Window/Text \"Dirty Mix "
                                    "is open!\""})
                    .empty())
        << run.Text();
    EXPECT_EQ(Count(run.Text(), "screen: InfoMinigameEnd"), 1u) << run.Text();
    EXPECT_EQ(Count(run.Text(), "log: LocalBackend: arcade level"), 1u) << run.Text();
    EXPECT_EQ(run.Text().find("error:"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

TEST_F(PlayerArcadeGamesTest, RecycleDropsAreJudgedAndTheEndOpensOneResultScreen) {
    PlayEarlierLevel("arcade_map.pimbo", CHARACTER_DRAWS);
    PlayEarlierLevel("protector_game.pimbo", GAME_DRAWS);
    const PlayerRun run = Walk("recycle_game.pimbo");

    EXPECT_TRUE(run.MissingInOrder({"expect: ok screen Game-Recycle", "log: 8bpc", "expect: ok text ScoreText \"86\"",
                                    "expect: ok text TimeLeftText \"01:01\"", "expect: ok text TimeLeftText \"00:48\"",
                                    "screen: InfoMinigameEnd",
                                    "log: LocalBackend: arcade level 3 of world 1 scored 86, medal 3, 70 Dudid",
                                    "expect: ok text InfoMinigameEndUIView(Clone)/Content/LastScore \"Score: 86\"",
                                    "screen: ArcadeMap"})
                    .empty())
        << run.Text();
    EXPECT_EQ(Count(run.Text(), "screen: InfoMinigameEnd"), 1u) << "no second result after the map\n" << run.Text();
    EXPECT_EQ(Count(run.Text(), "log: LocalBackend: arcade level"), 1u) << run.Text();
    EXPECT_EQ(run.Text().find("error:"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

} // namespace
} // namespace tests
