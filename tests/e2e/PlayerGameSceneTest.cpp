// End-to-end: the player starts the game's scene, "Testing" unless told otherwise, with the application
// controller alive through its frames and its session opening the first screen.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerGameSceneTest, RunStartsTheTestingSceneWithTheControllerAlive) {
    const PlayerRun run = PlayerProcess::RunScript("game_start.pimbo");

    EXPECT_TRUE(run.Contains("dump: scene Testing")) << run.Text();
    // The welcome screen runs the AR camera behind its panel, so the scene's main camera is off.
    for (const char* object : {"dump: Main Camera [Camera (disabled)]", "dump: LightingGeneral",
                               "dump: ARCamera (inactive) [ARCameraComponent, ScreenRecorder]",
                               "dump: ApplicationController [ApplicationController]"})
        EXPECT_TRUE(run.Contains(object)) << object << "\n" << run.Text();
    EXPECT_NE(run.Text().find("dump: PopUpCanvas ["), std::string::npos) << run.Text();
    EXPECT_EQ(run.Text().find("error:"), std::string::npos) << "the frames ran without a failure\n" << run.Text();
    // With no stored player the session opens the welcome screen.
    EXPECT_TRUE(run.Contains("screen: Welcome")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen Welcome")) << run.Text();
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
}

TEST(PlayerGameSceneTest, TheProductionSceneStartsWhenAsked) {
    const PlayerRun run = PlayerProcess::RunScript("game_start.pimbo", {"--scene", "Production"});

    EXPECT_TRUE(run.Contains("dump: scene Production")) << run.Text();
    EXPECT_TRUE(run.Contains("dump: ApplicationController [ApplicationController]")) << run.Text();
}

} // namespace
} // namespace tests
