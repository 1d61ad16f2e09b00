// End-to-end: `clock +SECONDS` moves the local backend's clock on from the device's calendar, which stays
// where it is, and keeps the lead it is given.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

const std::vector<std::string> NOON_SHELL{"--calendar", "2026-12-27T12:00:00Z", "--scene", "tests/e2e/scenes/Clock",
                                          "shell"};

TEST(PlayerBackendClockTest, MovesTheBackendsClockOnAndPrintsItsTime) {
    const PlayerRun run = PlayerProcess::Run(NOON_SHELL, "clock +3600\nclock +0.25\ncalendar\n");
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("clock: 2026-12-27T13:00:00.000Z")) << run.Text();
    EXPECT_TRUE(run.Contains("clock: 2026-12-27T13:00:00.250Z")) << run.Text();
    EXPECT_TRUE(run.Contains("calendar: 2026-12-27T12:00:00.000Z")) << run.Text();
}

TEST(PlayerBackendClockTest, RefusesAnAmountWithoutItsPlusSign) {
    const PlayerRun run = PlayerProcess::Run(NOON_SHELL, "clock 3600\nclock +-5\n");
    EXPECT_TRUE(run.Contains(R"(error: line 1: +SECONDS must start with +, not "3600" (usage: clock +SECONDS))"))
        << run.Text();
    EXPECT_TRUE(
        run.Contains(R"(error: line 2: +SECONDS must be a number of at least 0, not "-5" (usage: clock +SECONDS))"))
        << run.Text();
    EXPECT_FALSE(run.Contains("clock: ")) << run.Text();
}

} // namespace
} // namespace tests
