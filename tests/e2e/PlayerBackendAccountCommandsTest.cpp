/*
 * Runs one script of backend commands that change the signed-in player's money, lives and fiscal
 * data, and checks the line printed for each; the script is meant to end on a refused transfer
 * command.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerBackendAccountCommandsTest, ChangeTheSignedInPlayerAndRefuseATransferThatDoesNotRun) {
    const PlayerRun run = PlayerProcess::RunScript("backend_account.pimbo");
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("backend: tester has 12.50 EUR pending")) << run.Text();
    EXPECT_TRUE(run.Contains("backend: tester has 12.53 EUR pending")) << run.Text();
    EXPECT_TRUE(run.Contains("backend: tester has 1 free and 4 extra lives")) << run.Text();
    EXPECT_TRUE(run.Contains("backend: tester's fiscal data refused")) << run.Text();
    EXPECT_TRUE(run.Contains("backend: tester's fiscal data validated")) << run.Text();
    // The index of the last line: nothing may be printed after the refusal, which also explains
    // exit code 2.
    EXPECT_EQ(run.IndexOf("error: line 9: tester has no transfer running (usage: backend transfer paid|failed [TEXT])"),
              run.m_lines.size() - 1)
        << run.Text();
}

} // namespace
} // namespace tests
