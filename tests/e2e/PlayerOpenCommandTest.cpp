// End-to-end: `open ROUTE` starts a script at a screen through the navigator's operation of that name.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerOpenCommandTest, OpensTheScreensOfTheNavigatorsOperationsWithoutArguments) {
    const PlayerRun run = PlayerProcess::RunScript("open_games.pimbo");

    const std::size_t classic = run.IndexOf("screen: Game-Classic");
    const std::size_t booster = run.IndexOf("screen: Game-Booster");
    ASSERT_LT(booster, run.m_lines.size()) << run.Text();
    EXPECT_LT(run.IndexOf("screen: Welcome"), classic) << run.Text();
    EXPECT_LT(classic, booster) << run.Text();
    EXPECT_EQ(run.IndexOf("expect: ok screen Game-Classic"), classic + 1) << "the screen is open when open returns";
    // The game screen restarted the rig the navigator built from the scene's AR camera, in place of the
    // application's camera.
    EXPECT_TRUE(run.Contains("dump: ARCameraRig [ARCameraComponent, ScreenRecorder]")) << run.Text();
    EXPECT_TRUE(run.Contains("dump: Main Camera [Camera (disabled)]")) << run.Text();
    EXPECT_FALSE(run.Contains("RestartAR before the rig was built")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen Game-Booster")) << run.Text();
    EXPECT_EQ(std::count(run.m_lines.begin(), run.m_lines.end(), "expect: ok screen Welcome"), 2) << run.Text();

    // An operation that needs arguments is refused by name, with the ones the command knows.
    const auto refused = std::find_if(run.m_lines.begin(), run.m_lines.end(), [](const std::string& a_line) {
        return a_line.starts_with(R"(error: line 14: the navigator has no operation without arguments named "Home")");
    });
    ASSERT_NE(refused, run.m_lines.end()) << run.Text();
    EXPECT_NE(refused->find("MinigameMachinegun"), std::string::npos) << *refused;
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
}

} // namespace
} // namespace tests
