// End-to-end: a signed-in player walks the settings and the profile editor on their own controls, over
// the local backend.

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

std::size_t CountStartingWith(const PlayerRun& a_run, std::string_view a_start) {
    return static_cast<std::size_t>(
        std::count_if(a_run.m_lines.begin(), a_run.m_lines.end(),
                      [a_start](const std::string& a_line) { return a_line.starts_with(a_start); }));
}

bool HasLineContaining(const PlayerRun& a_run, std::string_view a_part) {
    return std::any_of(a_run.m_lines.begin(), a_run.m_lines.end(),
                       [a_part](const std::string& a_line) { return a_line.find(a_part) != std::string::npos; });
}

TEST(PlayerProfileEditTest, TheSettingsAndTheEditorWorkOnTheirControls) {
    const PlayerRun run = PlayerProcess::RunScript("profile_edit.pimbo");
    EXPECT_EQ(run.m_exitCode, 0) << run.Text();

    // Settings: the vibration stored off, the push switch following the server, rating and one share.
    EXPECT_TRUE(run.Contains("pref: VibrationState = false")) << run.Text();
    EXPECT_TRUE(run.Contains("log: Print1_False")) << run.Text();
    EXPECT_TRUE(run.Contains(R"(analytics: event category="Notificaciones" action="Disabled" value=0)")) << run.Text();
    EXPECT_TRUE(run.Contains("intent: android.intent.action.VIEW market://details?id=com.zvk.pimbo")) << run.Text();
    EXPECT_EQ(CountStartingWith(run, "intent: android.intent.action.SEND"), 1U)
        << "the second tap came before the focus was back\n"
        << run.Text();
    EXPECT_TRUE(run.Contains(R"(expect: ok text AboutPimboUIView(Clone)/Window/Compilation "Build number 29")"))
        << run.Text();

    // The editor: the gender saved, the year wheel dragged to 2007, the gallery's picture cropped onto
    // the avatar, a pick of nothing, and the account removed.
    EXPECT_LT(run.IndexOf("screen: ProfileSettings"), run.IndexOf("screen: ProfileEdit")) << run.Text();
    EXPECT_EQ(CountStartingWith(run, R"(expect: ok text PopUpCanvas/PopUpUIComponent(Clone)/Body/Texts/Title "Saved")"),
              1U)
        << run.Text();
    EXPECT_TRUE(HasLineContaining(run, "dump:           2007 [")) << run.Text();
    EXPECT_LT(run.IndexOf("log: Picked media count: 1"), run.IndexOf("log: Picked media count: 0")) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok screen ProfileEdit")) << run.Text();
    EXPECT_TRUE(run.Contains(R"(analytics: event category="Ajustes" action="BorrarCuentaAjustes" value=0)"))
        << run.Text();
    EXPECT_EQ(run.m_lines.size() > 0 ? CountStartingWith(run, "screen: Welcome") : 0U, 2U)
        << "the start, then after the removal\n"
        << run.Text();
}

} // namespace
} // namespace tests
