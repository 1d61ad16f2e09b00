// The player's UI commands end to end: `pimbo run` on a script against a scene template.

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "tests/support/BuildPaths.h"

namespace {

struct PlayerRun {
    // Stdout and stderr interleaved in one text, so a test can look for normal output and error
    // messages in the same place.
    std::string m_output;
    // The wait status as pclose returns it, not a plain exit code, so the tests compare it with 0
    // and with nothing else.
    int m_status{};
};

// Runs the player through the shell and blocks until it has ended, gathering what it printed on
// the way.
PlayerRun RunPlayer(const std::string& a_arguments) {
    const std::string command = std::string(PIMBO_PLAYER) + " " + a_arguments + " 2>&1";
    PlayerRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    // fgets hands over at most 4095 characters at a time, so a longer line arrives in pieces that
    // the append joins again.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        run.m_output += buffer.data();
    // The pipe is read to its end before this call, which waits for the child and yields its
    // status.
    run.m_status = pclose(pipe);
    return run;
}

class UiPlayerTest : public testing::Test {
protected:
    // The script path starts at the source root, so the working directory of the test run does not
    // matter.
    PlayerRun RunScript(const std::string& a_script) {
        return RunPlayer("--data " + m_data.Path().string() + " run " + std::string(PIMBO_SOURCE_DIR) + "/" + a_script);
    }

    // GoogleTest makes a new fixture for each test, so no test sees data that another one left
    // here.
    tests::TemporaryFolder m_data;
};

TEST_F(UiPlayerTest, ClicksTapsTypesAndDumpsThroughTheEventSystem) {
    const PlayerRun run = RunScript("tests/e2e/ui/ui.pimbo");
    const std::string& out = run.m_output;
    EXPECT_EQ(run.m_status, 0) << out;
    // The enabled button hears the click and the tap over it; the disabled one swallows its click.
    EXPECT_NE(out.find("expect: ok log clicked Play"), std::string::npos) << out;
    EXPECT_EQ(out.find("clicked Shop"), std::string::npos) << out;
    std::size_t clicks = 0;
    // The colon matters: "log: clicked Play" matches the logged lines but not the "expect: ok log
    // clicked Play" line. Searching on from at + 1 keeps the loop from finding the same place
    // again.
    for (std::size_t at = out.find("log: clicked Play"); at != std::string::npos;
         at = out.find("log: clicked Play", at + 1))
        ++clicks;
    EXPECT_EQ(clicks, 2u) << out;
    EXPECT_NE(out.find("expect: ok text Caption \"PLAY\""), std::string::npos) << out;
    // The field keeps its limit of five characters.
    EXPECT_NE(out.find("expect: ok text Canvas/Name \"Rosal\""), std::string::npos) << out;
    // The dump shows the resolved rectangles and the controls' states.
    EXPECT_NE(out.find("Play [RectTransform (390, 1200, 300 x 120), Image no sprite, Button interactable"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Shop [RectTransform (390, 900, 300 x 120), Image no sprite, Button not interactable"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Caption [RectTransform"), std::string::npos) << out;
    EXPECT_NE(out.find("Label \"PLAY\""), std::string::npos) << out;
    EXPECT_NE(out.find("InputField \"Rosal\""), std::string::npos) << out;
    EXPECT_NE(out.find("Cover (inactive)"), std::string::npos) << out;
}

TEST_F(UiPlayerTest, AClickOnAButtonUnderACoverReachesTheCover) {
    const PlayerRun run = RunScript("tests/e2e/ui/covered.pimbo");
    EXPECT_EQ(run.m_status, 0) << run.m_output;
    // The run succeeds although the button hears nothing, since the cover takes the click.
    EXPECT_EQ(run.m_output.find("log: clicked Play"), std::string::npos) << run.m_output;
}

TEST_F(UiPlayerTest, ScriptMistakesNameWhatIsWrong) {
    const PlayerRun run = RunScript("tests/e2e/ui/mistakes.pimbo");
    EXPECT_NE(run.m_output.find("no object is named \"Nothing\""), std::string::npos) << run.m_output;
    // A script mistake must also reach the caller as a failing status, not merely as text.
    EXPECT_NE(run.m_status, 0);
}

} // namespace
