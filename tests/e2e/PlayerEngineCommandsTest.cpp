// End-to-end: the player's device, sensor and touch commands reach the game through the engine's systems,
// as probe components in the scene see them.

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

using Lines = std::vector<std::string>;

// The lines with a_prefix, in order.
Lines LinesWith(const PlayerRun& a_run, std::string_view a_prefix) {
    // The result holds copies of the lines and is empty when none match; a later test relies on
    // the empty case to show that no frame ran.
    Lines lines;
    // The prefix counts only at the start of a line, so the player's own output, such as "error:"
    // and "intent:" lines, stays out of a comparison of what the probes logged.
    for (const std::string& line : a_run.m_lines)
        if (line.starts_with(a_prefix)) lines.push_back(line);
    return lines;
}

// What DeviceLog writes in its first frame on a device with the player's defaults.
const Lines FIRST_FRAME{
    "log: network ViaLocalArea at frame 1",
    "log: language Spanish at frame 1",
    "log: gyro present at frame 1",
    "log: gyro attitude 0.0 0.0 0.0 at frame 1",
    "log: gyro rate 0.0 0.0 0.0 deg/s at frame 1",
    "log: gyro gravity 0.0 -1.0 0.0 at frame 1",
    "log: acceleration 0.0 -1.0 0.0 at frame 1",
};

// A tap spans two frames: the press arrives in frame 1, the release and the click it makes both in
// frame 2, release first.
TEST(PlayerEngineCommandsTest, ATapHitsTheSphereInFrontOfTheMainCamera) {
    const PlayerRun run = PlayerProcess::RunScript("tap.pimbo", {"--scene", "tests/e2e/scenes/Pointer"});
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // The whole list is compared, not searched, so an extra line from the corner tap or a changed
    // order fails the test.
    EXPECT_EQ(LinesWith(run, "log: "),
              (Lines{"log: pointer down on Target at frame 1", "log: pointer up on Target at frame 2",
                     "log: click on Target at frame 2"}))
        << "the tap in the corner must reach nothing\n"
        << run.Text();
}

// A click follows a release over the object that was pressed. The first two press and release
// pairs give one each, on Left at frame 3 and on Right at frame 5.
TEST(PlayerEngineCommandsTest, PooledCopiesAreTakenByTheirShownOrderAndADragEndsOnAUiRectangle) {
    const PlayerRun run = PlayerProcess::RunScript("pooled_pieces.pimbo", {"--scene", "tests/e2e/scenes/PooledPieces"});
    // The last press goes down on Left at frame 6 and comes up at frame 13 with no click after it.
    // A click there would be a ninth line and break the comparison.
    EXPECT_EQ(LinesWith(run, "log: "),
              (Lines{"log: pointer down on Left at frame 2", "log: pointer up on Left at frame 3",
                     "log: click on Left at frame 3", "log: pointer down on Right at frame 4",
                     "log: pointer up on Right at frame 5", "log: click on Right at frame 5",
                     "log: pointer down on Left at frame 6", "log: pointer up on Left at frame 13"}))
        << "the hidden copy is passed over, and the drag is let go over the slot, not the piece\n"
        << run.Text();
    // A path with an index beyond the copies in the scene is an error of its script line, and is
    // reported with the path as written and the command's usage.
    EXPECT_TRUE(run.Contains("error: line 9: no object at the path \"Piece#5\" (usage: tap-object PATH)"))
        << run.Text();
    // One refused line is enough for exit code 2, even though the taps and the drag of the same
    // script were carried out.
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
}

// A script on the Device scene, and what its probe writes after the first frame.
struct ProbeScriptCase {
    std::string_view m_name;
    // The script's file name, as handed to RunScript.
    std::string_view m_script;
    // Holds only the lines after those of FIRST_FRAME, which the test puts in front; repeating
    // them here would make it expect them twice.
    Lines m_afterFirstFrame;

    // GoogleTest finds this friend through its argument's type and prints a failing row by its
    // name; without it the row would appear as raw bytes.
    friend void PrintTo(const ProbeScriptCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

// Holds no state: TEST_P needs a class derived from TestWithParam, and each row starts a player
// run of its own.
class PlayerProbeScriptTest : public testing::TestWithParam<ProbeScriptCase> {};

TEST_P(PlayerProbeScriptTest, TheGameSeesEachChangeInTheNextFrame) {
    const PlayerRun run = PlayerProcess::RunScript(GetParam().m_script, {"--scene", "tests/e2e/scenes/Device"});
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // A copy, because FIRST_FRAME is constant and shared by the rows, while each row appends its
    // own lines.
    Lines expected = FIRST_FRAME;
    expected.insert(expected.end(), GetParam().m_afterFirstFrame.begin(), GetParam().m_afterFirstFrame.end());
    // Equality also proves what is not logged: in the sensor row the attitude stays at 0.0 1.5 0.0
    // from frame 4 until the gyroscope goes at frame 9, and the frames between must not repeat it.
    EXPECT_EQ(LinesWith(run, "log: "), expected) << run.Text();
}

// Line order matters within a frame too: at frame 7 the pause ends before the focus returns. In
// the sensor row, 1.5 degrees at 90 degrees per second makes a frame a sixtieth of a second. The
// closing lambda names each test after its row, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, PlayerProbeScriptTest,
                         testing::Values(ProbeScriptCase{"NetworkFocusPauseAndLanguage",
                                                         "device.pimbo",
                                                         {
                                                             "log: network NotReachable at frame 2",
                                                             "log: network ViaCarrier at frame 3",
                                                             "log: network ViaLocalArea at frame 4",
                                                             "log: focus false at frame 5",
                                                             "log: pause true at frame 6",
                                                             "log: pause false at frame 7",
                                                             "log: focus true at frame 7",
                                                             "log: language Catalan at frame 8",
                                                         }},
                                         ProbeScriptCase{
                                             "GyroscopeAndAccelerometer",
                                             "sensors.pimbo",
                                             {
                                                 "log: gyro attitude 10.0 20.0 30.0 at frame 2",
                                                 "log: gyro attitude none at frame 3",
                                                 // 90 degrees per second turn the phone 1.5 degrees in a frame.
                                                 "log: gyro attitude 0.0 1.5 0.0 at frame 4",
                                                 "log: gyro rate 0.0 90.0 0.0 deg/s at frame 4",
                                                 "log: gyro rate 0.0 0.0 0.0 deg/s at frame 5",
                                                 "log: gyro gravity 0.0 0.0 -1.0 at frame 5",
                                                 "log: gyro gravity 0.5 -0.5 0.0 at frame 6",
                                                 "log: acceleration 0.5 -0.5 0.0 at frame 6",
                                                 "log: gyro gravity 0.0 -1.0 0.0 at frame 7",
                                                 "log: acceleration 0.0 1.0 0.0 at frame 7",
                                                 "log: acceleration 0.0 -1.0 0.0 at frame 8",
                                                 "log: gyro absent at frame 9",
                                                 "log: gyro attitude none at frame 9",
                                                 "log: gyro gravity 0.0 0.0 0.0 at frame 9",
                                             }}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The options come before "shell", and the one input line runs a single frame. The changed values
// therefore have to show at frame 1, where a command typed into the shell would come too late to
// replace a default already logged.
TEST(PlayerEngineCommandsTest, DeviceOptionsSetTheDeviceBeforeTheFirstFrame) {
    const PlayerRun run = PlayerProcess::Run(
        {"--scene", "tests/e2e/scenes/Device", "--offline", "--no-gyro", "--language", "catalan", "shell"},
        "frames 1\n");
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // "catalan" is accepted in lower case and reaches the game as Catalan. Without a gyroscope its
    // attitude is none and its rate and gravity are zero, but the acceleration keeps its default
    // of 0.0 -1.0 0.0.
    EXPECT_EQ(LinesWith(run, "log: "),
              (Lines{"log: network NotReachable at frame 1", "log: language Catalan at frame 1",
                     "log: gyro absent at frame 1", "log: gyro attitude none at frame 1",
                     "log: gyro rate 0.0 0.0 0.0 deg/s at frame 1", "log: gyro gravity 0.0 0.0 0.0 at frame 1",
                     "log: acceleration 0.0 -1.0 0.0 at frame 1"}))
        << run.Text();
}

TEST(PlayerEngineCommandsTest, AnUnknownLanguageOptionIsRefused) {
    const PlayerRun run = PlayerProcess::Run({"--language", "Klingon", "shell"});
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    // The message starts with the program's name instead of "error: line N:", since the bad value
    // comes from the command line and not from a script line.
    EXPECT_TRUE(
        run.Contains(R"(pimbo: --language takes a system language such as English, Spanish or Catalan, not "Klingon")"))
        << run.Text();
}

TEST(PlayerEngineCommandsTest, IntentsArePrintedAndAQuitEndsTheRunAfterItsFrame) {
    const PlayerRun run = PlayerProcess::RunScript("quit.pimbo", {"--scene", "tests/e2e/scenes/Device"});
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // The three positions are indexes into the run's lines, so comparing them checks the order of
    // output that comes from different sources: the intent, the probe and the player.
    const std::size_t intent = run.IndexOf("intent: android.intent.action.VIEW https://example.org/rules");
    // The probe still logs in frame 2, the frame of the quit request, before the player reports
    // that the run ends.
    const std::size_t quitting = run.IndexOf("log: quitting at frame 2");
    const std::size_t quit = run.IndexOf("quit: the game asked to quit in frame 2; the run ends after line 6");
    EXPECT_LT(intent, quitting) << run.Text();
    EXPECT_LT(quitting, quit) << run.Text();
    // Being the last index is a stricter check than order alone: a single line printed after the
    // quit report fails it.
    EXPECT_EQ(quit, run.m_lines.size() - 1) << "nothing runs after the quit\n" << run.Text();
}

// A line typed into the shell, and the error the player gives for it (empty: none).
struct ScriptLine {
    std::string_view m_line;
    std::string_view m_error;
};

PlayerRun RunInShell(std::string_view a_scene, const std::vector<ScriptLine>& a_lines) {
    std::string input;
    for (const ScriptLine& line : a_lines)
        input += std::string(line.m_line) + "\n";
    return PlayerProcess::Run({"--scene", std::string(a_scene), "shell"}, input);
}

// Each line with an error refused with it and its number, each line without one taken.
void ExpectErrorsByLine(const PlayerRun& a_run, const std::vector<ScriptLine>& a_lines) {
    // Exit code 2 needs at least one refused line, so a list in which each line is accepted can't
    // be checked here.
    EXPECT_EQ(a_run.m_exitCode, 2) << a_run.Text();
    for (std::size_t index = 0; index < a_lines.size(); ++index) {
        const std::string prefix = "error: line " + std::to_string(index + 1) + ": ";
        // An empty error means that no error of whatever wording may carry this line's number,
        // hence the search by prefix alone. Both branches use EXPECT, so one run reports each line
        // that differs.
        if (a_lines[index].m_error.empty())
            EXPECT_FALSE(std::ranges::any_of(
                a_run.m_lines, [&prefix](const std::string& a_line) { return a_line.starts_with(prefix); }))
                << prefix << "\n"
                << a_run.Text();
        else
            EXPECT_TRUE(a_run.Contains(prefix + std::string(a_lines[index].m_error))) << prefix << "\n" << a_run.Text();
    }
}

TEST(PlayerEngineCommandsTest, BadArgumentsAreRefusedWithTheirLineNumbers) {
    // The shell carries on after a refused line, so one run covers the whole table. Errors name
    // the first argument at fault: "10 x 30" blames Y. Commands that also take a word, such as
    // "gyro attitude" and "tilt", answer a lone unknown word with both forms, and "inf" is refused
    // as outside the range.
    const std::vector<ScriptLine> bad{
        {"tap 540", "missing Y (usage: tap X Y)"},
        {"tap 2000 10", R"(X must be a number from 0 to 1080, not "2000" (usage: tap X Y))"},
        {"tap 1 2 3", R"(unexpected "3" (usage: tap X Y))"},
        {"tap -1 5", R"(X must be a number from 0 to 1080, not "-1" (usage: tap X Y))"},
        {"network maybe", R"(STATE must be one of on|off|carrier, not "maybe" (usage: network on|off|carrier))"},
        {"focus", "missing STATE (usage: focus on|off)"},
        {"pause yes", R"(STATE must be one of on|off, not "yes" (usage: pause on|off))"},
        {"device gyro on off", R"(unexpected "off" (usage: device gyro on|off))"},
        {"device language Klingon",
         R"(unknown language "Klingon"; give a system language such as English, Spanish or Catalan (usage: device language NAME))"},
        {"device wifi on",
         R"(unknown command "device wifi"; device takes camera|gyro|language; 'help' lists the commands)"},
        {"gyro attitude 10 x 30",
         R"(Y must be a number from -1e+06 to 1e+06, not "x" (usage: gyro attitude X Y Z|none))"},
        {"gyro attitude nothing", R"(give X Y Z or none, not only "nothing" (usage: gyro attitude X Y Z|none))"},
        {"gyro rate 1 2 inf", R"(Z must be a number from -1e+06 to 1e+06, not "inf" (usage: gyro rate X Y Z))"},
        {"gyro gravity 0 -1", "missing Z (usage: gyro gravity X Y Z)"},
        {"tilt sideways", R"(give X Y Z or upright or flat, not only "sideways" (usage: tilt X Y Z|upright|flat))"},
        {"shake 1 2 3 4", R"(unexpected "4" (usage: shake X Y Z))"},
    };
    const PlayerRun run = RunInShell("tests/e2e/scenes/Device", bad);

    ExpectErrorsByLine(run, bad);
    // The Device scene's probe logs several lines in its first frame, so having none at all shows
    // that no frame was run.
    EXPECT_TRUE(LinesWith(run, "log: ").empty()) << "a refused line runs no frame\n" << run.Text();
}

TEST(PlayerEngineCommandsTest, PressAndReleaseRefuseAFingerTheyCannotUseAndAPathWithNoControl) {
    const std::vector<ScriptLine> script{
        {"press 10 Play", R"(FINGER must be a whole number from 0 to 9, not "10" (usage: press FINGER PATH))"},
        {"press one Play", R"(FINGER must be a whole number from 0 to 9, not "one" (usage: press FINGER PATH))"},
        {"press 1 Caption", R"("Canvas/Play/Caption" has no control that takes a press (usage: press FINGER PATH))"},
        {"press 1 Nothing", R"(no object is named "Nothing" (usage: press FINGER PATH))"},
        {"release 2", "finger 2 is not down (usage: release FINGER)"},
        {"press 1 Play", ""},
        {"press 1 Play", "finger 1 is already down; release it first (usage: press FINGER PATH)"},
        {"release 1", ""},
        {"release 1", "finger 1 is not down (usage: release FINGER)"},
    };
    const PlayerRun run = RunInShell("tests/e2e/ui/UiScene", script);

    // The errors are checked line by line first; the log below then shows that the refused presses
    // and releases had no effect on the button.
    ExpectErrorsByLine(run, script);
    // The one finger that went down and came up again pressed the button once.
    EXPECT_EQ(LinesWith(run, "log: "), (Lines{"log: clicked Play"})) << run.Text();
}

} // namespace
} // namespace tests
