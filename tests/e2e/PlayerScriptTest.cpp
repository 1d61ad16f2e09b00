// End-to-end: the built player runs scripts and prints its stable lines.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"
#include "tests/support/BuildPaths.h"

namespace tests {
namespace {

// Runs the player as a separate process, feeds it a script file or commands on standard input, and
// checks the exit status and the printed lines. The cases cover the clock and its step, the exit
// status, key input, scene dumps, the shell, and the start options. Each case starts its own run,
// so they share no state but this constant list of options. Across the cases, status 0 goes with a
// run whose expectations held, 1 with a failed expectation, and 2 with a refused command or
// option.
const std::vector<std::string> CLOCK_SCENE{"--scene", "tests/e2e/scenes/Clock"};

TEST(PlayerScriptTest, TheStartScriptPasses) {
    const PlayerRun run = PlayerProcess::Run({"run", std::string(PIMBO_SOURCE_DIR) + "/app/scripts/start.pimbo"});
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok log Player started at 0.500s, frame 30")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen Welcome")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen Congratulations")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen Home")) << run.Text();
}

// Uses a step that is no multiple of the frame length: after 90 frames of 1/60 s the clock reads
// 1.500 s, and one frame of 0.01 s brings it to 1.510 s at frame 91. A full frame there would have
// given about 1.517 s.
TEST(PlayerScriptTest, FramesAndWaitAdvanceTheClockExactly) {
    const PlayerRun run = PlayerProcess::RunScript("clock.pimbo", CLOCK_SCENE);
    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    const std::vector<std::string> expected{
        "dump: scene tests/e2e/scenes/Clock",
        R"(dump: Probes [TimedLog "one second" at 1.000s, TimedLog "one and a half" at 1.500s, TimedLog "short frame" at 1.510s])",
        "log: one second at 1.000s, frame 60",
        "log: one and a half at 1.500s, frame 90",
        "log: short frame at 1.510s, frame 91",
        "expect: ok log one second at 1.000s, frame 60",
        "expect: ok log one and a half at 1.500s, frame 90",
        "expect: ok log short frame at 1.510s, frame 91",
    };
    // Compares the whole output, so an extra, missing or reordered line fails as well as a wrong
    // one.
    EXPECT_EQ(run.m_lines, expected) << "nothing may log before frame 60";
}

TEST(PlayerScriptTest, TheFrameRateSetsTheClockStep) {
    // The shared list is constant, so the rate is added to a copy.
    std::vector<std::string> options = CLOCK_SCENE;
    options.insert(options.end(), {"--fps", "30"});
    const PlayerRun run = PlayerProcess::RunScript("expect_pass.pimbo", options);
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // At 30 frames a second the same moments fall on half the frame numbers: 1.000 s is frame 30
    // instead of 60, and 1.500 s is frame 45 instead of 90.
    EXPECT_TRUE(run.Contains("log: one second at 1.000s, frame 30")) << run.Text();
    EXPECT_TRUE(run.Contains("log: one and a half at 1.500s, frame 45")) << run.Text();
}

// A script, how the player must end, and lines it must print.
struct ScriptCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores. The views in a row do not own their text; string literals outlive
    // the tests.
    std::string_view m_name;
    std::string_view m_script;
    int m_exitCode;
    std::vector<std::string_view> m_lines;
    // Lines that must not appear, which is how a row proves that the script stopped early.
    std::vector<std::string_view> m_absent;
};

class PlayerExitTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(PlayerExitTest, EndsWithTheStatusAndLinesOfTheScript) {
    const ScriptCase& row = GetParam();
    const PlayerRun run = PlayerProcess::RunScript(row.m_script, CLOCK_SCENE);
    // Nothing here ends the test early, so one run reports a wrong status together with each line
    // that is missing or unwanted.
    EXPECT_EQ(run.m_exitCode, row.m_exitCode) << run.Text();
    for (const std::string_view line : row.m_lines)
        EXPECT_TRUE(run.Contains(line)) << line << "\n" << run.Text();
    for (const std::string_view line : row.m_absent)
        EXPECT_FALSE(run.Contains(line)) << line << "\n" << run.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerExitTest,
    testing::Values(ScriptCase{"ExpectPasses", "expect_pass.pimbo", 0, {"expect: ok log one second"}, {}},
                    ScriptCase{"ExpectFailsAndTheScriptGoesOn",
                               "expect_fail.pimbo",
                               1,
                               {"expect: FAILED log one second (line 3)", "log: one second at 1.000s, frame 60",
                                "expect: ok log one second"},
                               {}},
                    ScriptCase{"BadCommandStopsWithItsLineNumber",
                               "bad_command.pimbo",
                               2,
                               {R"(error: line 4: unknown command "jump"; 'help' lists the commands)"},
                               {"log: one second at 1.000s, frame 60"}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(PlayerScriptTest, KeysReachTheInputInTheNextFrame) {
    const PlayerRun run = PlayerProcess::RunScript("keys.pimbo", {"--scene", "tests/e2e/scenes/Keys"});
    // The unknown key decides the status although both expectations before it passed.
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok log key down Escape at frame 1")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok log key down Return at frame 2")) << run.Text();
    EXPECT_TRUE(run.Contains(
        R"(error: line 8: unknown key "jump" (usage: key back|return|up|down|left|right|LETTER|DIGIT|KeyCodeName))"))
        << run.Text();
}

TEST(PlayerScriptTest, TheDumpShowsWhatSpriteRenderersAndMasksShow) {
    // The second argument is the shell's standard input, one command to a line.
    const PlayerRun run = PlayerProcess::Run({"--scene", "tests/e2e/scenes/Sprites", "shell"}, "frames 2\ndump\n");
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("dump: Badge [SpriteRenderer no sprite, order 2, flip x, spriteAssign]")) << run.Text();
    EXPECT_TRUE(run.Contains("dump:   Window [SpriteMask no sprite (disabled)]")) << run.Text();
}

TEST(PlayerScriptTest, ExpectShownHoldsForAnObjectUnderActiveParentsOnly) {
    const PlayerRun run =
        PlayerProcess::Run({"--scene", "tests/e2e/scenes/PooledPieces", "shell"},
                           "frames 2\nexpect shown Left\nexpect shown Hidden\nexpect shown Nothing\n");
    // The run has both a failed expectation, which alone gives 1, and a path that names no object,
    // which gives 2; the command error wins.
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok shown Left")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: FAILED shown Hidden (line 3)")) << "its parent is inactive\n" << run.Text();
    EXPECT_TRUE(run.Contains(R"(error: line 4: no object is named "Nothing" (usage: expect shown PATH))"))
        << run.Text();
}

TEST(PlayerShellTest, ReadsCommandsFromStandardInputAndGoesOnAfterABadOne) {
    const PlayerRun run = PlayerProcess::Run({"--scene", "tests/e2e/scenes/Clock", "shell"},
                                             "frames x\n# note\nwait 1\nexpect log one second\n");
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(
        run.Contains(R"(error: line 1: N must be a whole number from 0 to 86400000, not "x" (usage: frames N))"))
        << run.Text();
    // Passes only if the shell still ran the wait after refusing the first line, since the log
    // comes at 1.000 s.
    EXPECT_TRUE(run.Contains("expect: ok log one second")) << run.Text();
}

TEST(PlayerOptionsTest, RefusesAnUnknownSceneAndAnUnknownOption) {
    const PlayerRun scene = PlayerProcess::Run({"--scene", "Nowhere", "shell"});
    EXPECT_EQ(scene.m_exitCode, 2) << scene.Text();
    EXPECT_TRUE(
        scene.Contains(R"(error: no scene is registered as "Nowhere" and no scene template has that resource path)"))
        << scene.Text();

    // Zero lies just below the accepted range of 1 to 1000.
    const PlayerRun option = PlayerProcess::Run({"--fps", "0", "shell"});
    EXPECT_EQ(option.m_exitCode, 2) << option.Text();
    EXPECT_TRUE(option.Contains("pimbo: --fps takes 1 to 1000")) << option.Text();
}

TEST(PlayerOptionsTest, StartsTheGamesTestingSceneByDefault) {
    const PlayerRun run = PlayerProcess::Run({"shell"}, "dump\n");
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("dump: scene Testing")) << run.Text();
    EXPECT_TRUE(run.Contains("dump: ApplicationController [ApplicationController]")) << run.Text();
}

} // namespace
} // namespace tests
