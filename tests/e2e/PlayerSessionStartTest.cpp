// End-to-end: the session the player installs chooses the first screen from what the data folder keeps,
// and the connection overlay follows the scripted device's network.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {
namespace {

constexpr const char* OVERLAY_SHOWN =
    "dump:   Loading [RectTransform (0, 0, 1080 x 1920), Image no sprite, alpha 0.75]";
constexpr const char* OVERLAY_HIDDEN =
    "dump:   Loading (inactive) [RectTransform (0, 0, 1080 x 1920), Image no sprite, alpha 0.75]";

// The overlay's line of every dump of the run, in order ("" for a dump without the overlay).
std::vector<std::string> OverlayByDump(const PlayerRun& a_run) {
    std::vector<std::string> overlays;
    for (const std::string& line : a_run.m_lines) {
        if (line.rfind("dump: scene ", 0) == 0)
            overlays.emplace_back();
        else if (!overlays.empty() && line.rfind("dump:   Loading", 0) == 0)
            overlays.back() = line;
    }
    return overlays;
}

// A data folder in which a player has registered, set a password and signed in.
class StoredPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const PlayerRun first = PlayerProcess::RunScriptIn(m_data.Path(), "session_register.pimbo");
        ASSERT_EQ(first.m_exitCode, 0) << first.Text();
        ASSERT_TRUE(first.Contains("session: registered tester")) << first.Text();
        ASSERT_TRUE(first.Contains("session: logged in tester")) << first.Text();
        EXPECT_EQ(first.Text().find("secret123"), std::string::npos) << "the password is never printed\n"
                                                                     << first.Text();
    }

    const TemporaryFolder m_data;
};

TEST_F(StoredPlayerTest, ARestartOpensHome) {
    const PlayerRun run = PlayerProcess::RunScriptIn(m_data.Path(), "session_start.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("screen: Home")) << run.Text();
    EXPECT_FALSE(run.Contains("screen: Welcome")) << run.Text();
}

TEST_F(StoredPlayerTest, AnOfflineRestartShowsTheOverlayOverHomeUntilASecondAfterTheNetworkIsBack) {
    const PlayerRun run = PlayerProcess::RunScriptIn(m_data.Path(), "offline_stored_start.pimbo", {"--offline"});

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("log: ********** NetworkConnnectionService_OnLostNetworkConnection")) << run.Text();
    EXPECT_TRUE(run.Contains("log: ********** NetworkConnnectionService_OnRecoveredNetworkConnection")) << run.Text();
    // Lost at start, reconnecting 0.9 s after the network came back, hidden by itself 0.2 s later.
    EXPECT_EQ(OverlayByDump(run), (std::vector<std::string>{OVERLAY_SHOWN, OVERLAY_SHOWN, OVERLAY_HIDDEN}))
        << run.Text();
    EXPECT_TRUE(run.Contains(
        "log: NetworkConnectionManager: internet and backend are back, hiding the waiting-for-connection screen"))
        << run.Text();
}

TEST_F(StoredPlayerTest, TheBackendGoingAwayShowsTheOverlayOverHomeUntilASecondAfterItIsBack) {
    const PlayerRun run = PlayerProcess::RunScriptIn(m_data.Path(), "backend_down_stored.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // Lost while the backend is down, still shown 0.9 s after it is back, hidden by itself 0.2 s later.
    EXPECT_EQ(OverlayByDump(run), (std::vector<std::string>{OVERLAY_SHOWN, OVERLAY_SHOWN, OVERLAY_HIDDEN}))
        << run.Text();
    EXPECT_TRUE(run.Contains(
        "log: NetworkConnectionManager: internet and backend are back, hiding the waiting-for-connection screen"))
        << run.Text();
}

TEST(PlayerSessionStartTest, AnOfflineStartWithoutAStoredPlayerShowsTheOverlayOverWelcomeUntilTheNetworkIsBack) {
    const PlayerRun run = PlayerProcess::RunScript("offline_start.pimbo", {"--offline"});

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("screen: Welcome")) << run.Text();
    EXPECT_EQ(OverlayByDump(run), (std::vector<std::string>{OVERLAY_SHOWN, OVERLAY_HIDDEN})) << run.Text();
}

TEST(PlayerSessionStartTest, ARefusedLoginIsAFailedCommand) {
    const PlayerRun run = PlayerProcess::RunScript("session_login_refused.pimbo");

    EXPECT_EQ(run.m_exitCode, 2) << run.Text();
    ASSERT_FALSE(run.m_lines.empty());
    EXPECT_EQ(run.m_lines.back().rfind("error: line 3: the login failed: ", 0), 0u) << run.Text();
}

} // namespace
} // namespace tests
