// End-to-end: a registration whose password step failed keeps its name for this device: `register` of the
// same name resumes it, and so does a restart, at the password step.

#include <string>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

const std::string TOO_LONG_PASSWORD(30, 'x');

TEST(PlayerRegistrationResumeTest, ASecondRegisterOfTheNameResumesIt) {
    const PlayerRun run = PlayerProcess::Run({"shell"}, "frames 10\nregister tester " + TOO_LONG_PASSWORD +
                                                            "\nregister tester secret123\nlogin tester secret123\n");
    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    EXPECT_TRUE(run.Contains("error: line 2: the password step failed: LengthExceeded (usage: register NAME PASSWORD)"))
        << run.Text();
    EXPECT_TRUE(run.Contains("session: resumed the registration of tester")) << run.Text();
    EXPECT_TRUE(run.Contains("session: password set for tester")) << run.Text();
    EXPECT_TRUE(run.Contains("session: logged in tester")) << run.Text();
}

TEST(PlayerRegistrationResumeTest, ARestartResumesAtThePasswordStep) {
    const TemporaryFolder data;
    const PlayerRun first =
        PlayerProcess::RunIn(data.Path(), {"shell"}, "frames 10\nregister tester " + TOO_LONG_PASSWORD + "\n");
    ASSERT_TRUE(first.Contains("session: registered tester")) << first.Text();

    const PlayerRun again =
        PlayerProcess::RunIn(data.Path(), {"shell"}, "frames 10\nexpect screen RegisterPasswordConfirm\n");
    EXPECT_EQ(again.m_exitCode, 0) << again.Text();
}

} // namespace
} // namespace tests
