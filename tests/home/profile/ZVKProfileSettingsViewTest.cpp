// The settings screen over its shipped template: the two switches, the links, rating, sharing and the way
// back.
#include "home/profile/ZVKProfileSettingsView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Intent.h"
#include "engine/input/KeyCode.h"
#include "engine/storage/Preferences.h"
#include "services/media/VibrationManager.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/home/profile/ProfileScreenScene.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/support/InstalledPreferences.h"

namespace home {
namespace {

using engine::SceneObject;

// Opens the settings screen for a logged player and clicks its controls, then checks what left the
// screen: requests to the player manager, stored preferences, recorded device intents, routes and
// analytics. Push requests stay pending until the test answers or fails them, whereas the
// vibration switch works at once on the local preferences. Open must run before the other helpers,
// as they look things up under m_view. The links share one parameterised test, with a table row
// for each.
class ZVKProfileSettingsViewTest : public test::ProfileScreenScene {
protected:
    // The push setting is part of the logged player and so has to be in the session before the
    // view model reads it. The setter's result is the player itself, which is what the session
    // stores. The raw pointer is taken before the fake moves into the view model.
    ZVKProfileSettingsView& Open(bool a_pushEnabled = false) {
        backend::AuthenticatedPlayer player;
        player.SetUserName("ana");
        m_session.m_logged = player.SetPushNotificationsEnabled(a_pushEnabled);
        auto players = std::make_unique<test::RecordingPlayerManager>();
        m_player = players.get();
        m_view = &OpenScreen<ZVKProfileSettingsView>(
            "Presentation/Views/ProfileSettingsUIView",
            std::make_unique<ZVKProfileSettingsViewModel>(m_session, std::move(players),
                                                          std::make_unique<services::VibrationManager>(), m_navigator));
        return *m_view;
    }
    // Paths are relative to "Window", so "RateUs" finds "Window/RateUs".
    [[nodiscard]] SceneObject& At(std::string_view a_path) {
        return FindIn(m_view->Object(), "Window/" + std::string(a_path));
    }
    // Which look of a switch shows: "On", "Off", or both or none when the pair disagrees.
    [[nodiscard]] std::string SwitchLook(std::string_view a_switch) {
        // Reads both halves because a switch is two objects of which exactly one should be active.
        // If both or neither are, on equals off and the answer is "broken", which matches no
        // expectation.
        const bool on = At(std::string(a_switch) + "/On").ActiveSelf();
        const bool off = At(std::string(a_switch) + "/Off").ActiveSelf();
        return on == off ? "broken" : (on ? "On" : "Off");
    }
    // Returns the current device's live record, so each call sees the intents added since the last
    // one.
    [[nodiscard]] static const std::deque<engine::Intent>& Intents() {
        return engine::Device::Current().Intents().Recorded();
    }
    // A focus change is only queued here. The frames that follow deliver it to the screen, so
    // callers can check the effect at once.
    void ReportFocus(bool a_hasFocus) {
        m_systems.m_device.State().Application().QueueFocus(a_hasFocus);
        m_runtime.RunFrames(2);
    }

    // Fresh for each test, so the vibration setting is missing until a screen writes it.
    tests::InstalledPreferences m_preferences;
    // Declared before m_session, which takes it in its initialiser.
    frame::test::Record m_record;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    test::RecordingPlayerManager* m_player{};
    ZVKProfileSettingsView* m_view{};
};

TEST_F(ZVKProfileSettingsViewTest, TheSwitchesShowThePlayersPushSettingAndVibrationOnWhenFresh) {
    // Push is switched on explicitly, against the default of Open, so "On" can only come from the
    // player.
    Open(true);
    EXPECT_EQ(SwitchLook("SwitchNotifications"), "On");
    EXPECT_EQ(SwitchLook("SwitchVibration"), "On") << "a missing setting reads as on";
    // Opening the screen is enough to store the default. No switch has been touched yet.
    EXPECT_EQ(engine::Preferences::GetString("VibrationState"), "true") << "and is written so";
    EXPECT_FALSE(m_view->ARView().has_value()) << "the AR camera sleeps";
}

TEST_F(ZVKProfileSettingsViewTest, ThePushSwitchFollowsEachAnswerOfTheServer) {
    Open(false);
    engine::LogCapture log;
    // Two taps with no answer between them: the first pending request does not block the second.
    Click(At("SwitchNotifications"));
    Click(At("SwitchNotifications"));
    EXPECT_EQ(m_player->Calls(), (std::vector<std::string>{"UpdatePlayerPushNotificationsEnabled",
                                                           "UpdatePlayerPushNotificationsEnabled"}));
    EXPECT_EQ(SwitchLook("SwitchNotifications"), "Off") << "nothing changes before an answer";

    // Both answers say on: the server's state shows, never the local opposite.
    m_player->AnswerPush(true);
    // Starting from off, a switch that merely flipped on each answer would show On and then Off.
    // Two answers of true must leave it On both times.
    EXPECT_EQ(SwitchLook("SwitchNotifications"), "On");
    m_player->AnswerPush(true);
    EXPECT_EQ(SwitchLook("SwitchNotifications"), "On");
    ASSERT_TRUE(m_session.m_logged.has_value());
    EXPECT_TRUE(m_session.m_logged->PushNotificationsEnabled()) << "the session keeps the updated player";
    EXPECT_TRUE(log.Contains("Print1_True"));
    // There is a hit for each answer, named after the state the server reported and not after the
    // tap.
    EXPECT_EQ(m_analytics.Lines(), (std::vector<std::string>{AnalyticsHit("Notificaciones", "Enabled"),
                                                             AnalyticsHit("Notificaciones", "Enabled")}));

    Click(At("SwitchNotifications"));
    m_player->AnswerPush(false);
    EXPECT_EQ(SwitchLook("SwitchNotifications"), "Off");
    EXPECT_EQ(m_analytics.Lines().back(), AnalyticsHit("Notificaciones", "Disabled"));
}

TEST_F(ZVKProfileSettingsViewTest, AFailedPushRequestIsLoggedAndLeavesTheSwitchAndThePlayer) {
    Open(true);
    engine::LogCapture log;
    Click(At("SwitchNotifications"));
    // The failure has to leave every trace of the old state: the look, the session's player and
    // the analytics, which get no hit for a request that failed.
    m_player->FailPush("timeout");
    EXPECT_EQ(SwitchLook("SwitchNotifications"), "On");
    EXPECT_TRUE(m_session.m_logged->PushNotificationsEnabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "timeout"));
    EXPECT_TRUE(m_analytics.Lines().empty());
}

TEST_F(ZVKProfileSettingsViewTest, TheVibrationSwitchStoresTheOppositeAndShowsWhatWasStored) {
    Open();
    Click(At("SwitchVibration"));
    // The preference holds text, so the cycle runs from "true" through "false" and back to "true",
    // and the look is checked after each write.
    EXPECT_EQ(engine::Preferences::GetString("VibrationState"), "false");
    EXPECT_EQ(SwitchLook("SwitchVibration"), "Off");
    Click(At("SwitchVibration"));
    EXPECT_EQ(engine::Preferences::GetString("VibrationState"), "true");
    EXPECT_EQ(SwitchLook("SwitchVibration"), "On");
}

// One row of the links table: the button's path under "Window", the route it must open and its
// analytics action. The name becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct LinkCase {
    std::string_view m_name;
    std::string_view m_button;
    std::string_view m_route;
    std::string_view m_action; // empty: the link sends no analytics
};

// Uses WithParamInterface because the base fixture already derives from testing::Test. Deriving
// from TestWithParam would bring that base in twice.
class ZVKProfileSettingsLinkTest : public ZVKProfileSettingsViewTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(ZVKProfileSettingsLinkTest, OpensItsScreenAfterItsAnalytics) {
    const LinkCase& row = GetParam();
    Open();
    Click(At(row.m_button));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{std::string(row.m_route)});
    // An empty action means that no line at all is expected, which differs from a hit with an
    // empty action.
    const std::vector<std::string> expected = row.m_action.empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{AnalyticsHit("Ajustes", row.m_action)};
    EXPECT_EQ(m_analytics.Lines(), expected);
}

// Button and route need not share a name: TermsOfUse opens TermsOfService, and HowDoesItWork opens
// OnBoarding. Back is in the table because it behaves like a link without analytics.
INSTANTIATE_TEST_SUITE_P(
    Table, ZVKProfileSettingsLinkTest,
    testing::Values(LinkCase{"HowDoesItWork", "HowDoesItWork", "OnBoarding", ""},
                    LinkCase{"PrivacyPolicy", "PrivacyPolicy", "PrivacyPolicy", "PoliticaPrivacidadAjustes"},
                    LinkCase{"TermsOfUse", "TermsOfUse", "TermsOfService", "TerminosCondicionesAjustes"},
                    LinkCase{"GameRules", "GameRules", "GameRules", "TapReglasDeJuego"},
                    LinkCase{"AboutPimbo", "AboutPimbo", "AboutPimbo", ""}, LinkCase{"Back", "Back", "Home", ""}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKProfileSettingsViewTest, TheDeviceBackKeyLeadsHomeFromNowhereInParticular) {
    Open();
    m_systems.m_input.State().Script().PressKey(engine::KeyCode::Escape);
    // The scripted key is read while frames run, so without them nothing would have been opened.
    m_runtime.RunFrames(2);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    // The route home carries no particular origin, so whoever reads it gets Undefined.
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Undefined);
}

TEST_F(ZVKProfileSettingsViewTest, RateOpensTheRunningApplicationsStorePage) {
    Open();
    Click(At("RateUs"));
    // Asserts and does not merely expect, because back() on an empty deque is undefined.
    ASSERT_EQ(Intents().size(), 1U);
    EXPECT_EQ(Intents().back().m_data, "market://details?id=" + engine::Device::ApplicationIdentifier());
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Ajustes", "ValoraAppAjustes")});
}

TEST_F(ZVKProfileSettingsViewTest, ContactOnlyLogsAfterItsAnalytics) {
    Open();
    engine::LogCapture log;
    Click(At("ContactPimbo"));
    EXPECT_TRUE(log.Contains("You are in EDITOR"));
    EXPECT_TRUE(m_navigator.Opened().empty());
    // Neither a route nor an intent may result. The log line and the hit are the whole effect
    // here.
    EXPECT_TRUE(Intents().empty());
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Ajustes", "ContactoAjustes")});
}

TEST_F(ZVKProfileSettingsViewTest, ASecondShareBeforeTheFocusComesBackIsIgnored) {
    Open();
    ReportFocus(true); // a focus reported before the share does not end it
    Click(At("ShareTheApp"));
    ASSERT_EQ(Intents().size(), 1U);
    // The reference stays usable because appending to a deque does not move its elements.
    const engine::Intent& shared = Intents().back();
    EXPECT_EQ(shared.m_action, engine::Intent::ActionSend);
    EXPECT_EQ(shared.m_type, "text/plain");
    EXPECT_EQ(shared.m_chooserTitle, "Share Pimbo");
    EXPECT_EQ(shared.m_extras.back().m_value, "Play Pimbo with me! Get it at https://pimbo.zvk.games/download");
    EXPECT_TRUE(m_view->IsSharing());

    // The sharing flag is still set, so this tap adds no intent, though it does send its hit.
    Click(At("ShareTheApp"));
    EXPECT_EQ(Intents().size(), 1U) << "the chooser is still open";

    // Losing the focus and gaining it again is what ends a share. The gain reported before the
    // first tap had no such effect.
    ReportFocus(false);
    ReportFocus(true);
    EXPECT_FALSE(m_view->IsSharing());
    Click(At("ShareTheApp"));
    EXPECT_EQ(Intents().size(), 2U) << "back from the chooser, the app shares again";
    // Three taps gave two intents, so the hit is sent before the sharing flag is looked at or
    // regardless of it.
    EXPECT_EQ(m_analytics.Lines().size(), 3U) << "every tap counts";
}

} // namespace
} // namespace home
