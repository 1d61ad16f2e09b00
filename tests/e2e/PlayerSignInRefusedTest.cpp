// End-to-end: a stored sign-in that the server no longer knows (its database gone) does not leave the
// player on the cached home: the not-authorised road leads to the welcome screen, where the player signs
// in again.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerSignInRefusedTest, AStoredSignInTheServerRefusesLeadsToTheWelcomeScreen) {
    const TemporaryFolder data;
    ASSERT_EQ(PlayerProcess::RunScriptIn(data.Path(), "session_register.pimbo").m_exitCode, 0);
    for (const char* file : {"localbackend.sqlite", "localbackend.sqlite-wal", "localbackend.sqlite-shm"})
        std::filesystem::remove(data.Path() / file);

    const PlayerRun run =
        PlayerProcess::RunIn(data.Path(), {"shell"}, "frames 30\nexpect screen Welcome\nregister tester secret123\n");
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("warning: The server refused the stored sign-in; the player signs in again"))
        << run.Text();
    EXPECT_LT(run.IndexOf("screen: Home"), run.IndexOf("screen: Welcome")) << run.Text();
    EXPECT_TRUE(run.Contains("session: password set for tester")) << run.Text();
}

} // namespace
} // namespace tests
