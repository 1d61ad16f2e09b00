// End-to-end: the arcade map walked on its own controls against the local backend, from the first visit
// through the classic game and its result back to the map, where the next level is revealed once.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// The character jumps to a random spot after each tap: the same draws in every run keep it in view.
const std::vector<std::string> CHARACTER_DRAWS{"--seed", "11"};

TEST(PlayerArcadeMapTest, AFirstBronzeOnTheClassicGameOpensTheSecondLevelOnce) {
    const PlayerRun run = PlayerProcess::RunScript("arcade_map.pimbo", CHARACTER_DRAWS);

    for (const char* line :
         {"expect: ok text ArcadeMapUIView(Clone)/Counters/Bronze \"0/5\"",
          "expect: ok text ArcadeMapUIView(Clone)/ZVKInfoMiniGameViewPart(Clone)/Window/BronzeScore \"10\"",
          "analytics: event category=\"Arcade\" action=\"BotonJugarJuego1\" value=0",
          "log: LocalBackend: arcade level 1 of world 1 scored 12, medal 1, 10 Dudid",
          "expect: ok text InfoMinigameEndUIView(Clone)/Content/PrizeBox/PrizeCount \"10\"",
          "expect: ok text InfoMinigameEndUIView(Clone)/Content/BestScore \"Best score: 12\"",
          "expect: ok text ArcadeMapUIView(Clone)/Counters/Bronze \"1/5\"",
          "expect: ok text ArcadeMapUIView(Clone)/Level2(Clone)/Window/Text \"Protector is open!\""})
        EXPECT_TRUE(run.Contains(line)) << line << "\n" << run.Text();
    EXPECT_LT(run.IndexOf("expect: ok screen Game-Classic"), run.IndexOf("screen: InfoMinigameEnd")) << run.Text();
    // The later visit: the map's tree holds no new-level panel.
    const std::size_t lastVisit = run.Text().rfind("screen: ArcadeMap");
    ASSERT_NE(lastVisit, std::string::npos) << run.Text();
    EXPECT_EQ(run.Text().find("Level2(Clone)", lastVisit), std::string::npos) << run.Text();
    EXPECT_NE(run.Text().find("dump:", lastVisit), std::string::npos) << "the later visit was dumped\n" << run.Text();
    EXPECT_EQ(run.Text().find("error:"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

} // namespace
} // namespace tests
