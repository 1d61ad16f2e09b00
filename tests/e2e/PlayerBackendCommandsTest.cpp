/*
 * Checks the local backend's commands by what the player process prints. One test runs a script up
 * to its first bad argument, the other feeds commands straight to the shell and reads an account
 * back. Both expect an error to name the input line it came from.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerBackendCommandsTest, PutFaultsOnTheLocalBackendAndRefuseBadArguments) {
    const PlayerRun run = PlayerProcess::RunScript("backend.pimbo");
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_EQ(run.IndexOf(
                  R"(error: line 14: MS must be a whole number from 0 to 600000, not "soon" (usage: backend slow MS))"),
              run.m_lines.size() - 1)
        << run.Text();
    // The commands before the bad one all ran without an error.
    const auto errors = std::count_if(run.m_lines.begin(), run.m_lines.end(),
                                      [](const std::string& a_line) { return a_line.rfind("error:", 0) == 0; });
    EXPECT_EQ(errors, 1) << run.Text();
    // A fault armed for an event the backend does not serve is armed all the same, with a warning.
    EXPECT_TRUE(run.Contains(R"(warning: the local backend serves no request "Tapper_ScoreHits" yet; its answer is )"
                             "malformed only once it does"))
        << run.Text();
    // The closing quote after the name matters: without it the search would also match the warning
    // for Tapper_ScoreHits.
    EXPECT_EQ(run.Text().find(R"(serves no request "Tapper_ScoreHit" yet)"), std::string::npos) << run.Text();
}

TEST(PlayerBackendCommandsTest, TheAccountReadOutShowsANamedPlayerWithoutASessionAndRefusesAnUnknownOne) {
    const PlayerRun run =
        PlayerProcess::Run({"shell"}, "frames 10\nregister tester secret123\nbackend money 2.5\nbackend unauthorise\n"
                                      "backend account tester\nbackend account nobody\n");
    // The 2.5 given to the money command reads back as 250 cents, even though the session was
    // ended before the account was asked for.
    EXPECT_TRUE(run.Contains("backend: tester: 0 games entered, 0 tournaments reported, 0 extra lives, 0 Dudid, "
                             "250 cents pending, 0 cents on hold"))
        << run.Text();
    EXPECT_TRUE(
        run.Contains(R"(error: line 6: the local backend has no player "nobody" (usage: backend account NAME))"))
        << run.Text();
}

} // namespace
} // namespace tests
