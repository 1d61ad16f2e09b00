// End-to-end: `web wait` lets a script wait for the game's real web transfers, within a bounded time.

#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerWebCommandsTest, WaitReturnsAtOnceWithNothingUnderWayAndRefusesABadLimit) {
    const PlayerRun run = PlayerProcess::Run({"shell"}, "frames 10\nweb wait\nweb wait 301\nweb wait soon\n");

    EXPECT_EQ(run.Text().find("error: line 2"), std::string::npos) << run.Text();
    EXPECT_TRUE(run.Contains("error: line 3: SECONDS must be at most 300 (usage: web wait [SECONDS])")) << run.Text();
    EXPECT_TRUE(run.Contains(
        R"(error: line 4: SECONDS must be a number of at least 0, not "soon" (usage: web wait [SECONDS]))"))
        << run.Text();
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
}

} // namespace
} // namespace tests
