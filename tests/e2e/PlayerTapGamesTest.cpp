// End-to-end: the arcade's classic and Booster games walked with taps on their character, from the
// intro to the arcade's result screen.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// The character jumps to a random spot after each tap: the same draws in every run keep it in view.
const std::vector<std::string> CHARACTER_DRAWS{"--seed", "11"};

TEST(PlayerTapGamesTest, TheClassicGameScoresEveryTapOnTheCharacterAsItJumpsAndEndsAfterAMinute) {
    const PlayerRun run = PlayerProcess::RunScript("classic_game.pimbo", CHARACTER_DRAWS);

    for (const char* line : {"expect: ok text ScoreText \"0\"", "expect: ok text ScoreText \"1\"",
                             "expect: ok text TimeLeftText \"00:59\"", "expect: ok text ScoreText \"10\""})
        EXPECT_TRUE(run.Contains(line)) << line << "\n" << run.Text();
    const std::size_t stillPlaying = run.IndexOf("expect: ok screen Game-Classic");
    EXPECT_LT(stillPlaying, run.IndexOf("screen: InfoMinigameEnd")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen InfoMinigameEnd")) << run.Text();
    EXPECT_EQ(run.Text().find("error:"), std::string::npos) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

TEST(PlayerTapGamesTest, TheBoosterGameShowsTheTapSpeedAndEndsAfterTwentySeconds) {
    const PlayerRun run = PlayerProcess::RunScript("booster_game.pimbo", CHARACTER_DRAWS);

    EXPECT_TRUE(run.Contains("expect: ok text ScoreText \"20\"")) << run.Text();
    // Ten taps a second: the lines and the border show, the bar charges; a second and a half later the
    // reading is gone and the bar drains.
    const std::size_t fast = run.IndexOf("dump:     CineticLines [RectTransform (0, 0, 1080 x 1920), Image no sprite, "
                                         "alpha 0.5, no raycast, CineticLines]");
    const std::size_t calm = run.IndexOf("dump:     CineticLines [RectTransform (0, 0, 1080 x 1920), Image no sprite, "
                                         "alpha 0, no raycast, CineticLines]");
    ASSERT_LT(fast, run.m_lines.size()) << run.Text();
    EXPECT_LT(fast, calm) << run.Text();
    EXPECT_TRUE(
        run.Contains("dump:     Charge [RectTransform (140, 130, 800 x 60), Image no sprite, fill 0.77, no raycast]"))
        << run.Text();
    EXPECT_TRUE(
        run.Contains("dump:     Charge [RectTransform (140, 130, 800 x 60), Image no sprite, fill 0.28, no raycast]"))
        << run.Text();
    EXPECT_LT(run.IndexOf("expect: ok screen Game-Booster"), run.IndexOf("screen: InfoMinigameEnd")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen InfoMinigameEnd")) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

TEST(PlayerTapGamesTest, TapObjectFailsForAnObjectTheCameraCannotShow) {
    const PlayerRun run = PlayerProcess::RunScript("tap_object_behind.pimbo");

    // The character sits at the camera itself, on the edge of behind it: either refusal will do.
    const std::string text = run.Text();
    const std::string refused = "error: line 5: \"ARCameraRig/ARCamera/Pimbo(Clone)\" is ";
    EXPECT_TRUE(text.find(refused + "behind the camera \"ARCamera\"") != std::string::npos ||
                text.find(refused + "off the screen") != std::string::npos)
        << text;
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
}

TEST(PlayerTapGamesTest, FaceNeedsAGyroscopeWithoutAttitude) {
    const PlayerRun run = PlayerProcess::RunScript("face_with_attitude.pimbo", CHARACTER_DRAWS);

    EXPECT_TRUE(run.Contains("error: line 6: face turns a phone whose gyroscope gives no attitude; start the script "
                             "with \"gyro attitude none\" (usage: face PATH)"))
        << run.Text();
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
}

} // namespace
} // namespace tests
