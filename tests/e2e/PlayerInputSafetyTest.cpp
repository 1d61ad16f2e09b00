// End-to-end: what the player does with input that is wrong, hostile or unusual: a clear error or a
// warning for each, and the run's status says so.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// The shell reads its script from standard input, which the tests pass as the second argument of
// Run. The Clock scene logs at fixed times, so a log line shows how far a script got: one second
// is frame 60, one and a half is frame 90.
const std::vector<std::string> CLOCK_SHELL{"--scene", "tests/e2e/scenes/Clock", "shell"};

// Input the player refuses with a usage error (options, before it starts) or a line error (sensor values a
// phone cannot report, which the sensors' arithmetic would turn into NaN), and the message it gives.
struct RefusedInputCase {
    // The views own no text, so a row must be built from string literals or others that outlive
    // the tests. The name also becomes the test's suffix, which GoogleTest wants unique and made
    // of letters and digits.
    std::string_view m_name;
    std::vector<std::string> m_arguments;
    std::string_view m_input;
    std::string_view m_message;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure;
    // without it the row would be shown as raw bytes.
    friend void PrintTo(const RefusedInputCase& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

class PlayerRefusedInputTest : public testing::TestWithParam<RefusedInputCase> {};

// Options and script lines share one status, 2, so the message is what tells which check refused
// the input.
TEST_P(PlayerRefusedInputTest, StopsWithTheMessage) {
    const PlayerRun run = PlayerProcess::Run(GetParam().m_arguments, GetParam().m_input);
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains(GetParam().m_message)) << run.Text();
}

const std::vector<std::string> DEVICE_SHELL{"--scene", "tests/e2e/scenes/Device", "shell"};

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerRefusedInputTest,
    testing::Values(
        RefusedInputCase{
            "EmptyDataFolder", {"--data", "", "shell"}, "", "pimbo: --data takes a folder, not an empty text"},
        RefusedInputCase{"MissingResources",
                         {"--resources", "/nonexistent/pimbo", "shell"},
                         "",
                         "pimbo: --resources takes an existing folder; \"/nonexistent/pimbo\" is none"},
        RefusedInputCase{"MissingStreamingAssets",
                         {"--streaming-assets", "/nonexistent/assets", "shell"},
                         "",
                         "pimbo: --streaming-assets takes an existing folder; \"/nonexistent/assets\" is none"},
        RefusedInputCase{"CalendarPastTheClock",
                         {"--calendar", "2263-01-01T00:00:00Z", "shell"},
                         "",
                         "pimbo: --calendar takes a UTC time such as 2026-12-27T22:30:00Z or 2026-12-27T22:30:00.250Z, "
                         "not \"2263-01-01T00:00:00Z\""},
        RefusedInputCase{
            "AttitudeBeyondFloat", DEVICE_SHELL, "gyro attitude 1e300 0 0\n",
            "error: line 1: X must be a number from -1e+06 to 1e+06, not \"1e300\" (usage: gyro attitude X "
            "Y Z|none)"},
        RefusedInputCase{
            "RateBeyondTheLimit", DEVICE_SHELL, "gyro rate 0 3e38 0\n",
            "error: line 1: Y must be a number from -1e+06 to 1e+06, not \"3e38\" (usage: gyro rate X Y Z)"},
        RefusedInputCase{"TiltBeyondTheLimit", DEVICE_SHELL, "tilt 0 0 -2e6\n",
                         "error: line 1: Z must be a number from -1e+06 to 1e+06, not \"-2e6\" (usage: tilt X Y "
                         "Z|upright|flat)"},
        RefusedInputCase{"DragOffTheScreen", DEVICE_SHELL, "drag 0 0 3e38 10 0.1\n",
                         "error: line 1: X2 must be a number from 0 to 1080, not \"3e38\" (usage: drag X1 Y1 X2 Y2 "
                         "SECONDS)"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Linux lets a folder be opened for reading and fails only at the read, so a successful open alone
// does not prove that there is a script.
TEST(PlayerScriptFileTest, AFolderIsNoScript) {
    const TemporaryFolder folder;
    const PlayerRun run = PlayerProcess::Run({"--scene", "tests/e2e/scenes/Clock", "run", folder.Path().string()});
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("error: cannot read the script \"" + folder.Path().string() + "\"")) << run.Text();
}

TEST(PlayerScriptFileTest, AnEndlessLineStopsTheRunAtTheLengthLimit) {
    // This device yields zero bytes without a line end or an end of file, so only the length limit
    // can stop the read.
    const PlayerRun run = PlayerProcess::Run({"--scene", "tests/e2e/scenes/Clock", "run", "/dev/zero"});
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("error: line 1: longer than 65536 bytes; the run ends here")) << run.Text();
}

TEST(PlayerScriptFileTest, ALongLineEndsEvenTheShell) {
    // The first line is 11 + 70,000 = 70,011 bytes, over the limit of 65,536. The wait after it is
    // valid and would log at frame 60, so the missing log shows that the rest was not run.
    const PlayerRun run = PlayerProcess::Run(CLOCK_SHELL, "expect log " + std::string(70'000, 'x') + "\nwait 1\n");
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("error: line 1: longer than 65536 bytes; the run ends here")) << run.Text();
    EXPECT_FALSE(run.Contains("log: one second at 1.000s, frame 60")) << run.Text();
}

TEST(PlayerScriptFileTest, AByteOrderMarkAndLoneCarriageReturnsAreReadWithAWarningEach) {
    // The carriage returns split the input into three commands. If they were not line ends, the
    // waits would not add up to 1 + 0.5 = 1.5 seconds, frame 90, as checked below. The mark must
    // go before the first command is parsed, or "wait" would not be recognised.
    const PlayerRun run = PlayerProcess::Run(CLOCK_SHELL, "\xEF\xBB\xBFwait 1\rexpect log one second\rwait 0.5\r");
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("warning: the script starts with a UTF-8 byte-order mark; it is skipped")) << run.Text();
    EXPECT_TRUE(run.Contains("warning: the script ends lines with a lone carriage return; read as line ends"))
        << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok log one second")) << run.Text();
    EXPECT_TRUE(run.Contains("log: one and a half at 1.500s, frame 90")) << run.Text();
}

TEST(PlayerLineTest, ATimeoutOfARequestTheBackendDoesNotServeIsWarnedOf) {
    const PlayerRun run = PlayerProcess::Run({"shell"}, "backend timeout Tapper_GetCurrentTapperAndNextProgramed\n");
    // A warning alone leaves the status at 0, unlike the errors above.
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("warning: the local backend serves no request \"Tapper_GetCurrentTapperAndNextProgramed\" "
                             "yet; its answer is lost only once it does"))
        << run.Text();
}

TEST(PlayerLineTest, RestOfLineCommandsTakeAnOddQuoteAsWritten) {
    const PlayerRun run = PlayerProcess::Run(CLOCK_SHELL, "wait 1\nexpect log one \"second\nframes \"2\n");
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("expect: FAILED log one \"second (line 2)")) << run.Text();
    EXPECT_TRUE(run.Contains("error: line 3: a quote is not closed")) << "word commands still refuse it\n"
                                                                      << run.Text();
}

TEST(PlayerLineTest, ControlBytesAreShownEscapedInEveryPrintedLine) {
    const PlayerRun run = PlayerProcess::Run(CLOCK_SHELL, "expect log \x1b[2J\x07\nbogus\x1b]0;x\n");
    EXPECT_TRUE(run.Contains("expect: FAILED log \\x1b[2J\\x07 (line 1)")) << run.Text();
    EXPECT_TRUE(run.Contains("error: line 2: unknown command \"bogus\\x1b]0;x\"; 'help' lists the commands"))
        << run.Text();
    // The two checks above cover known messages; this one covers the whole output, so an escape
    // byte echoed in some other line fails too.
    for (const std::string& line : run.m_lines)
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
}

// The file still opens, but the page of its entries is damaged: the controller's first read fails.
TEST(PlayerStartTest, AControllerThatFailsToStartFailsTheRun) {
    const TemporaryFolder data;
    ASSERT_EQ(PlayerProcess::RunScriptIn(data.Path(), "session_register.pimbo").m_exitCode, 0);
    {
        // Opening for both reading and writing keeps the existing contents; writing alone would
        // truncate the file. The inner block closes the stream, so the bytes are flushed before
        // the player starts.
        std::fstream file(data.Path() / "preferences.sqlite", std::ios::binary | std::ios::in | std::ios::out);
        // The SQLite header lies at the start of the file and stays intact; bytes 4096 to 8191 are
        // overwritten.
        file.seekp(4096);
        file << std::string(4096, 'Z');
    }
    const PlayerRun run = PlayerProcess::RunScriptIn(data.Path(), "session_start.pimbo");
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(
        run.Contains("error: the scene \"Testing\" failed to start (the error above says where); the run stops"))
        << run.Text();
    EXPECT_FALSE(run.Contains("screen: Home")) << run.Text();
}

TEST(PlayerDataFolderTest, TheFolderAndItsFilesAreThePlayersAlone) {
    const TemporaryFolder parent;
    // The folder does not exist yet, so the player has to create it and the mode checked is the
    // player's own choice, not that of TemporaryFolder.
    const std::filesystem::path data = parent.Path() / "data";
    const PlayerRun run = PlayerProcess::RunScriptIn(data, "session_register.pimbo");
    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    const auto mode = [](const std::filesystem::path& a_path) {
        struct stat status {};
        // An ASSERT needs a function returning void, so this is an EXPECT. If stat fails, the
        // zeroed status gives mode 0, which fails the caller's comparison as well.
        EXPECT_EQ(::stat(a_path.c_str(), &status), 0) << a_path;
        // The mask drops the file type bits, leaving the permissions of owner, group and others.
        return status.st_mode & 0777;
    };
    // The recursive walk below does not visit its starting folder, so that one is checked here.
    EXPECT_EQ(mode(data), 0700U);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.is_directory()) {
            EXPECT_EQ(mode(entry.path()), 0700U) << entry.path();
        } else {
            ++files;
            EXPECT_EQ(mode(entry.path()), 0600U) << entry.path();
        }
    }
    // Without a minimum count, a folder with no files would pass the loop unchecked.
    EXPECT_GE(files, 3U) << "the preferences, the device id and the local backend's database at least";
}

} // namespace
} // namespace tests
