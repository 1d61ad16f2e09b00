// End-to-end: a signed-in player walks the profile hub on its own controls.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

bool HasDumpLineStartingWith(const PlayerRun& a_run, std::string_view a_start) {
    return std::any_of(a_run.m_lines.begin(), a_run.m_lines.end(),
                       [a_start](const std::string& a_line) { return a_line.find(a_start) != std::string::npos; });
}

TEST(PlayerProfileHubTest, TheCardTabsSectionsAboutAndLogOutWorkOnTheirControls) {
    const PlayerRun run = PlayerProcess::RunScript("profile_hub.pimbo");

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains(
        R"(expect: ok text ProfileMainUIView(Clone)/PublicProfileAnchor/PublicProfileUIComponent(Clone)/Window/UserName "tester")"))
        << run.Text();
    // The arcade tab swaps the card's content.
    EXPECT_TRUE(HasDumpLineStartingWith(run, "dump:         ArcadeContent [")) << run.Text();
    EXPECT_TRUE(HasDumpLineStartingWith(run, "dump:         TournamentContent (inactive)")) << run.Text();

    // The road in order: the hub, its settings section, the about screen and back, the other sections, log-out.
    const std::size_t hub = run.IndexOf("screen: ProfileMain");
    const std::size_t settings = run.IndexOf("screen: ProfileSettings");
    const std::size_t about = run.IndexOf("screen: AboutPimbo");
    const std::size_t welcomeAgain =
        std::find(run.m_lines.begin() + static_cast<std::ptrdiff_t>(std::min(about, run.m_lines.size())),
                  run.m_lines.end(), "screen: Welcome") -
        run.m_lines.begin();
    EXPECT_LT(hub, settings) << run.Text();
    EXPECT_LT(settings, about) << run.Text();
    EXPECT_LT(about, welcomeAgain) << run.Text();
    EXPECT_LT(welcomeAgain, run.m_lines.size()) << run.Text();
    EXPECT_TRUE(run.Contains(R"(expect: ok text AboutPimboUIView(Clone)/Window/Version "Pimbo v1.0.0")")) << run.Text();

    // Each section says where the player went before its screen opens.
    for (const auto& [event, screen] :
         {std::pair{R"(analytics: event category="MyProfile" action="TapMicuentaEnMyProfile" value=0)",
                    "screen: ProfileEdit"},
          std::pair{R"(analytics: event category="MyProfile" action="TapWalletEnMyProfile" value=0)",
                    "screen: Wallet"}}) {
        const std::size_t sent = run.IndexOf(event);
        EXPECT_LT(sent, run.IndexOf(screen)) << event << "\n" << run.Text();
    }
}

} // namespace
} // namespace tests
