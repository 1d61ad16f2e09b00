/*
 * Runs the ApplicationController inside a device runtime, with fake services and a stub navigator
 * in place of the real ones. The fakes write each call of interest to one shared record, so a test
 * can compare both the calls and their order. A test usually creates the controller, steps the
 * runtime once, empties the record, raises one event on a fake and then reads the record, the
 * opened screens or the handler counts. The services and the navigator are installed through
 * static setters, so they must be in place before the controller is created and be taken away
 * after it is gone.
 */
#include "frame/application/ApplicationController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "account/login/ZVKLoginView.h"
#include "account/registration/ZVKCongratulationsView.h"
#include "account/registration/ZVKRegisterNameView.h"
#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/pipeline/AbstractGateway.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/json/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenEngine.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/navigation/LoadedScene.h"
#include "platform/localization/ActiveLocalization.h"
#include "tests/platform/localization/ScopedLocalization.h"
#include "tests/support/DeviceRuntimeFixture.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"

namespace frame {
namespace {

using test::Record;

// A logged player as the backend's login answer gives it.
backend::AuthenticatedPlayer PlayerNamed(const std::string& a_userName, int a_compilationNumber) {
    // PlayerNamed("mika", 29) parses
    // {"userName":"mika","compilationNumber":29,"hasPendingNotifications":true}. The name is
    // inserted without escaping, so it must not contain quotes or backslashes.
    const std::string answer = R"({"userName":")" + a_userName + R"(","compilationNumber":)" +
                               std::to_string(a_compilationNumber) + R"(,"hasPendingNotifications":true})";
    return engine::json::FromJson<backend::AuthenticatedPlayer>(engine::json::Parse(answer));
}

// Outlive the runtime, whose end disables the controller and so still reaches them.
struct ControllerRecord {
    // Declared first because m_services is constructed with it and writes to it.
    Record m_events;
    tests::InstalledPreferences m_preferences;
    test::NavigatorStub m_navigator;
    test::FakeApplicationServices m_services{m_events};
};

// Bases are built in the order listed and destroyed in reverse, so ControllerRecord has to stay
// first: that is what keeps the fakes alive until the runtime has ended.
class ApplicationControllerTest : protected ControllerRecord, public tests::DeviceRuntimeFixture {
protected:
    ApplicationControllerTest() {
        // Both setters take plain pointers to members of this fixture, which is why the destructor
        // resets them to null.
        ZVKApplicationConfiguration::SetNavigator(&m_navigator);
        ApplicationController::InstallServices(&m_services);
    }
    ~ApplicationControllerTest() override {
        // Gone before the stub navigator is taken away, since disabling reaches it.
        if (m_object != nullptr) engine::DestroyImmediate(*m_object);
        ApplicationController::InstallServices(nullptr);
        ZVKApplicationConfiguration::SetNavigator(nullptr);
    }

    // Creates the controller in the active scene. Its services are built and its handlers added
    // during this call, so settings on m_services that affect construction must be made before it.
    ApplicationController& CreateController() {
        m_object = &m_runtime.ActiveScene().CreateObject("ApplicationController");
        ApplicationController& controller = m_object->AddComponent<ApplicationController>();
        // Null when no services are installed, as in the test that runs without them.
        if (m_services.m_authentication != nullptr)
            m_services.m_authentication->ApplicationControllerFirstFocus = [] {
                // Lets the fake ask for the first-focus flag at the moment it is called, so the
                // record can tell whether the session started during the first focus.
                return ApplicationController::IsApplicationFirstFocus();
            };
        return controller;
    }

    // The controller created, its first run over, the record emptied.
    ApplicationController& Started() {
        // The navigator is not reset here, so a test that counts opened screens from a given
        // moment has to call Reset itself.
        ApplicationController& controller = CreateController();
        m_runtime.Step();
        m_events.clear();
        return controller;
    }

    // Matches whole entries: "auth.CheckIfForceUpdateApp" without its number would count nothing.
    [[nodiscard]] std::size_t Count(const std::string& a_entry) const {
        return static_cast<std::size_t>(std::count(m_events.begin(), m_events.end(), a_entry));
    }
    // Counts since the last Reset of the navigator.
    [[nodiscard]] std::size_t Opened(const std::string& a_screen) const {
        const std::vector<std::string>& opened = m_navigator.Opened();
        return static_cast<std::size_t>(std::count(opened.begin(), opened.end(), a_screen));
    }

    // Null until CreateController runs, and the destructor relies on that.
    engine::SceneObject* m_object{};
};

TEST_F(ApplicationControllerTest, CreationBuildsTheServicesInOrderAndEnablingSubscribes) {
    // This cached entry and the default ease below are set to something creation must undo;
    // without them the later checks could pass with nothing done.
    engine::Preferences::SetString("HomeDto", "{}");
    engine::tween::TweenEngine::Shared().Settings().SetDefaultEase(engine::tween::Ease::OutQuad);

    const ApplicationController& controller = CreateController();

    // The comparison is exact, repeats included: TapperGateway is built twice, the second time
    // just before the notification manager. Both subscriptions come after the last service has
    // been built.
    EXPECT_EQ(m_events, (Record{"new NetworkConnectionManager", "new AuthenticationManager", "new TapperGateway",
                                "new FiscalDataGateWay", "new WalletGateway", "new ZVKPushNotificationManager",
                                "pushes.InitializePushes", "new TapperGateway", "new ZVKNotificationManager",
                                "new PlayerManager", "new LivesChecker", "new Purchaser", "new ReportOutbox",
                                "new HostedShopManager", "auth.Subscribe", "notifications.Subscribe"}));
    EXPECT_FALSE(engine::Preferences::HasKey("HomeDto")) << "the cached home state goes at every start";
    EXPECT_EQ(engine::tween::TweenEngine::Shared().Settings().DefaultEase(), engine::tween::Ease::Linear);
    EXPECT_EQ(ZVKApplicationConfiguration::DefaultComponentInstance(), &controller);
}

// Seven of the ten events report their handler count. The two Subscribe calls are counted in the
// record, and the not-authenticated event is checked by its effect.
TEST_F(ApplicationControllerTest, EnablingAddsOneHandlerToEachOfTheTenEvents) {
    CreateController();

    EXPECT_EQ(m_services.m_network->RecoveredHandlers(), 1U);
    EXPECT_EQ(m_services.m_network->LostHandlers(), 1U);
    EXPECT_EQ(Count("auth.Subscribe"), 1U);
    EXPECT_EQ(m_services.m_authentication->LoggedHandlers(), 1U);
    EXPECT_EQ(m_services.m_authentication->ReconnectedHandlers(), 1U);
    EXPECT_EQ(m_services.m_authentication->ReconnectionFailedHandlers(), 1U);
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 1U);
    EXPECT_EQ(Count("notifications.Subscribe"), 1U);
    EXPECT_EQ(m_services.StaticLoggedHandlers(), 1U);
    m_navigator.Reset();
    // This event is static and the test reads no handler count for it, so it is raised instead: a
    // second handler would open Welcome twice.
    backend::AbstractGateway::FireEventNotAuthenticated();
    EXPECT_EQ(Opened("Welcome"), 1U);
}

TEST_F(ApplicationControllerTest, DisablingRemovesEachHandlerAndEnablingAgainLeavesOnePerEvent) {
    Started();
    m_object->SetActive(false);
    EXPECT_EQ(m_events, (Record{"auth.Unsubscribe", "notifications.Unsubscribe"}));
    // A handler count cannot be below zero, so a sum of zero means that each of the seven is zero.
    EXPECT_EQ(m_services.m_network->RecoveredHandlers() + m_services.m_network->LostHandlers() +
                  m_services.m_authentication->LoggedHandlers() + m_services.m_authentication->ReconnectedHandlers() +
                  m_services.m_authentication->ReconnectionFailedHandlers() + m_navigator.ScreenChangedHandlers() +
                  m_services.StaticLoggedHandlers(),
              0U);
    m_object->SetActive(true);
    // Enabling again records new Subscribe calls, so the record and the navigator are emptied
    // before the events are raised.
    m_events.clear();
    m_navigator.Reset();
    // Carries the app's own compilation number, so neither the logins nor the reconnection ask for
    // a forced update.
    const backend::ApplicationDTO login(PlayerNamed("mika", ZVKApplicationConfiguration::COMPILATION_NUMBER));

    // Each event is raised once, so a handler left over from the first enabling would double the
    // counts below.
    m_services.m_network->RaiseRecovered();
    m_services.m_network->RaiseLost();
    m_services.m_authentication->RaiseLogged(login);
    m_services.m_authentication->RaiseReconnected(login);
    m_services.m_authentication->RaiseReconnectionFailed();
    m_services.RaiseStaticLogged(login);
    backend::AbstractGateway::FireEventNotAuthenticated();

    EXPECT_EQ(Count("network.LostConectionScreen"), 1U);
    EXPECT_EQ(Count("auth.CheckIfForceUpdateApp 29"), 3U) << "once for each login and once for the reconnection";
    // One for RaiseLogged and one for RaiseStaticLogged; the reconnection checks the version but
    // registers no pushes.
    EXPECT_EQ(Count("notifications.RegisterPushes"), 2U);
    EXPECT_EQ(Count("network.HideScreen"), 3U) << "connection back without a player, reconnected, reconnection failed";
    EXPECT_EQ(Opened("RecoveryActiveScene"), 1U);
    EXPECT_EQ(Opened("Welcome"), 2U) << "reconnection failed, not authenticated";
    // It comes from RaiseLogged; the static login forces no refresh.
    EXPECT_EQ(m_services.m_tapperCalls->Pending(), 1U) << "one forced home-state refresh";
}

TEST_F(ApplicationControllerTest, TheFirstRunLetsTheSessionOpenTheFirstScreenDuringTheFirstFocus) {
    CreateController();
    m_events.clear();

    m_runtime.Step();
    // A second step shows that the session is started once and not again on the next frame.
    m_runtime.Step();

    // The flag still reads yes while the session starts, although it is false once the run is
    // over.
    EXPECT_EQ(m_events, (Record{"auth.OnApplicationStart, first focus yes"}));
    EXPECT_FALSE(ApplicationController::IsApplicationFirstFocus());
}

TEST_F(ApplicationControllerTest, FocusClearsTheBadgeWhenLoggedAndThenChecksTheConnection) {
    Started();
    // Set after the start, so the first run takes place without a logged player.
    m_services.m_authentication->m_logged = PlayerNamed("mika", 29);

    // The queued change carries false and is delivered by the next Step. Both actions run even so,
    // with the badge first.
    m_device.Application().QueueFocus(false);
    m_runtime.Step();

    EXPECT_EQ(m_events, (Record{"notifications.ClearBadge", "network.OnFocus"}));
}

TEST_F(ApplicationControllerTest, ConnectionBackWithAStoredPlayerReconnects) {
    Started();
    // The stored player decides the path: without one, a recovered connection hides the connection
    // screen instead of reconnecting.
    m_services.m_authentication->m_storedPlayer = true;

    m_services.m_network->RaiseRecovered();

    EXPECT_EQ(m_events, (Record{"network.ReconectingScreen", "auth.Reconnect"}));
}

TEST_F(ApplicationControllerTest, AFailedReconnectionKeepsARegistrationStep) {
    Started();
    engine::SceneObject& screen = m_runtime.ActiveScene().CreateObject("RegisterNameUIView(Clone)");
    // The type of the active view is what matters: on a registration step the player stays there,
    // although a failed reconnection otherwise opens Welcome.
    m_navigator.SetActiveView(&screen.AddComponent<account::ZVKRegisterNameView>());

    m_services.m_authentication->RaiseReconnectionFailed();

    EXPECT_EQ(Opened("Welcome"), 0U);
    // The connection screen is hidden all the same, so it does not stay on top of the
    // registration.
    EXPECT_EQ(m_events, (Record{"network.HideScreen"}));
}

TEST_F(ApplicationControllerTest, OnlyTheCongratulationsScreenRegistersPushes) {
    Started();
    engine::SceneObject& home = m_runtime.ActiveScene().CreateObject("HomeUIView(Clone)");
    engine::SceneObject& congratulations = m_runtime.ActiveScene().CreateObject("CongratulationsUIView(Clone)");

    // A screen with another view comes first and must leave the record empty, or the entry
    // expected below could have come from it.
    m_navigator.RaiseScreenChanged(LoadedScene("Home", home.AddComponent<account::ZVKLoginView>()));
    EXPECT_TRUE(m_events.empty());
    m_navigator.RaiseScreenChanged(
        LoadedScene("Congratulations", congratulations.AddComponent<account::ZVKCongratulationsView>()));
    EXPECT_EQ(m_events, (Record{"notifications.RegisterPushes"}));
}

TEST_F(ApplicationControllerTest, EachFrameStepsTheLivesCheckerAndAfterItTheConnectionCheck) {
    Started();
    // The step inside Started has already moved both counters, so the test compares differences
    // and not totals.
    const int updates = m_services.m_livesChecker->m_updates;
    const int checks = m_services.m_network->m_checks;

    m_runtime.RunFrames(3);

    EXPECT_EQ(m_services.m_livesChecker->m_updates - updates, 3);
    EXPECT_EQ(m_services.m_network->m_checks - checks, 3);
}

TEST_F(ApplicationControllerTest, TheGyroscopePanelsButtonLogsOutAndOpensWelcome) {
    Started();
    m_services.m_hasGyroscope = false;
    // Without a gyroscope this login shows the panel and stops there. The fake keeps the callback
    // of the panel's button so that the test can press it.
    m_services.m_authentication->RaiseLogged(backend::ApplicationDTO(PlayerNamed("mika", 29)));
    // An ASSERT, because the callback is called next and must not be empty.
    ASSERT_TRUE(m_services.m_gyroscopePanelAccept);

    m_services.m_gyroscopePanelAccept();

    // No version check appears between the two entries, since the login did not go on past the
    // panel.
    EXPECT_EQ(m_events, (Record{"gyroscope panel", "auth.Logout"}));
    EXPECT_EQ(Opened("Welcome"), 1U);
}

TEST_F(ApplicationControllerTest, AFailedLogoutAfterTheGyroscopePanelIsOnlyLogged) {
    Started();
    m_services.m_hasGyroscope = false;
    m_services.m_authentication->m_logoutSucceeds = false;
    m_services.m_authentication->RaiseLogged(backend::ApplicationDTO(PlayerNamed("mika", 29)));
    // Capturing starts after the login, so the entry found below comes from pressing the button.
    const engine::LogCapture log;

    m_services.m_gyroscopePanelAccept();

    EXPECT_TRUE(log.Contains("logout refused"));
    // Welcome opens after a logout that succeeded; a refused one leaves the player where they are.
    EXPECT_EQ(Opened("Welcome"), 0U);
}

TEST_F(ApplicationControllerTest, WithoutAPushManagerTheSessionRunsWithoutNotifications) {
    // Has to be set before CreateController, because the push manager is requested while the
    // controller is being created.
    m_services.m_withPushes = false;
    CreateController();
    // The push manager is still asked for, but what depends on it drops out: InitializePushes, the
    // second TapperGateway, the notification manager and its Subscribe.
    EXPECT_EQ(m_events, (Record{"new NetworkConnectionManager", "new AuthenticationManager", "new TapperGateway",
                                "new FiscalDataGateWay", "new WalletGateway", "new ZVKPushNotificationManager",
                                "new PlayerManager", "new LivesChecker", "new Purchaser", "new ReportOutbox",
                                "new HostedShopManager", "auth.Subscribe"}));
    m_runtime.Step();
    m_events.clear();
    // A logged player is what makes a focus change clear the badge, so its absence below is due to
    // the missing push manager.
    m_services.m_authentication->m_logged = PlayerNamed("mika", 29);
    engine::SceneObject& congratulations = m_runtime.ActiveScene().CreateObject("CongratulationsUIView(Clone)");

    // From here on, the events that lead to notification calls in the other tests are raised one
    // after another, ending with the disabling.
    m_services.m_authentication->RaiseLogged(backend::ApplicationDTO(PlayerNamed("mika", 29)));
    m_services.RaiseStaticLogged(backend::ApplicationDTO(PlayerNamed("mika", 29)));
    m_navigator.RaiseScreenChanged(
        LoadedScene("Congratulations", congratulations.AddComponent<account::ZVKCongratulationsView>()));
    m_device.Application().QueueFocus(false);
    m_runtime.Step();
    m_object->SetActive(false);

    // The two logins leave one version check each, the congratulations screen leaves nothing, the
    // focus change leaves the connection check without the badge, and disabling unsubscribes from
    // authentication alone.
    EXPECT_EQ(m_events, (Record{"auth.CheckIfForceUpdateApp 29", "auth.CheckIfForceUpdateApp 29", "network.OnFocus",
                                "auth.Unsubscribe"}));
}

TEST_F(ApplicationControllerTest, WithoutServicesTheControllerOnlySetsItselfUpAndWaits) {
    // Takes back the services installed by the fixture's constructor, before the controller
    // exists.
    ApplicationController::InstallServices(nullptr);
    const engine::LogCapture log;

    const ApplicationController& controller = CreateController();
    m_runtime.RunFrames(2);
    // A focus change and several frames pass through the controller to show that its callbacks
    // cope without services.
    m_device.Application().QueueFocus(true);
    m_runtime.Step();

    EXPECT_FALSE(controller.HasServices());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no application services are installed"));
    // The fakes still exist, so an empty record shows that none of them was reached.
    EXPECT_TRUE(m_events.empty());
    EXPECT_EQ(ZVKApplicationConfiguration::DefaultComponentInstance(), &controller);
}

// The login scenarios: which path logged the player in, whether the device has a gyroscope, the server's
// compilation number and whether the player is a reserved tester.
enum class LoginPath { SilentReLogin, StaticLogin };

using LoginCase = std::tuple<LoginPath, bool, int, bool>;

// The four values together make each name unique, for example
// SilentReLogin_NoGyroscope_Compilation29_Tester.
std::string LoginCaseName(const testing::TestParamInfo<LoginCase>& a_info) {
    const auto [path, hasGyroscope, compilationNumber, tester] = a_info.param;
    return std::string(path == LoginPath::SilentReLogin ? "SilentReLogin" : "StaticLogin") +
           (hasGyroscope ? "_Gyroscope" : "_NoGyroscope") + "_Compilation" + std::to_string(compilationNumber) +
           (tester ? "_Tester" : "_Player");
}

// WithParamInterface and not TestWithParam, because the base fixture already brings in
// testing::Test and a second copy would be ambiguous.
class LoginScenarioTest : public ApplicationControllerTest, public testing::WithParamInterface<LoginCase> {};

TEST_P(LoginScenarioTest, RunsTheStepsThatTheLoginCalls) {
    const auto [path, hasGyroscope, compilationNumber, tester] = GetParam();
    Started();
    // Drops screens opened during the start, so Opened counts those of the login alone.
    m_navigator.Reset();
    m_services.m_hasGyroscope = hasGyroscope;
    // The tester differs from the ordinary player by user name alone. The std::string gives both
    // branches of the conditional a common type.
    const backend::AuthenticatedPlayer player =
        PlayerNamed(tester ? std::string(ZVKApplicationConfiguration::TESTER_2_USERNAME) : "mika", compilationNumber);
    m_services.m_authentication->m_logged = player;

    if (path == LoginPath::SilentReLogin)
        m_services.m_authentication->RaiseLogged(backend::ApplicationDTO(player));
    else
        m_services.RaiseStaticLogged(backend::ApplicationDTO(player));

    // The missing gyroscope stops the silent re-login and has no effect on the static one.
    const bool blocked = path == LoginPath::SilentReLogin && !hasGyroscope;
    // A tester may keep running with another number. With 30, an ordinary player who is not
    // blocked gets ForceUpdateApp and no notification calls, while a tester gets the notification
    // calls and no forced update.
    const bool forced = compilationNumber != 29 && !tester;
    EXPECT_EQ(Count("gyroscope panel"), blocked ? 1U : 0U);
    EXPECT_EQ(m_services.m_tapperCalls->Pending(), path == LoginPath::SilentReLogin && !blocked ? 1U : 0U)
        << "only the silent re-login forces a home-state refresh";
    EXPECT_EQ(Count("auth.CheckIfForceUpdateApp " + std::to_string(compilationNumber)), blocked ? 0U : 1U);
    EXPECT_EQ(Opened("ForceUpdateApp"), !blocked && forced ? 1U : 0U);
    // The notification steps need both conditions to be clear. A silent re-login with a gyroscope
    // and number 29 gives 1; without the gyroscope, or with 30 for an ordinary player, it gives 0.
    const std::size_t commonSteps = !blocked && !forced ? 1U : 0U;
    EXPECT_EQ(Count("notifications.GetNotifications"), commonSteps);
    EXPECT_EQ(Count("notifications.RegisterPushes"), commonSteps);
}

// Two values for each of the four parameters make 16 cases, with 29 as the app's own number and 30
// as a different one.
INSTANTIATE_TEST_SUITE_P(Matrix, LoginScenarioTest,
                         testing::Combine(testing::Values(LoginPath::SilentReLogin, LoginPath::StaticLogin),
                                          testing::Bool(), testing::Values(29, 30), testing::Bool()),
                         LoginCaseName);

// The language rule at creation.
struct LanguageCase {
    // m_device is the language the device reports, and m_expected is the package's language once
    // the controller has been created.
    const char* m_name;
    engine::SystemLanguage m_device;
    const char* m_expected;
};

class ControllerLanguageTest : public ApplicationControllerTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(ControllerLanguageTest, ImposesCastilianOnlyForCatalanOrAnUnknownLanguage) {
    // The package starts on English, as if it had chosen English for the device itself.
    const platform::ScopedLocalization localization(platform::FIXTURE_TABLES, "English");
    // Set before CreateController, because the language rule is applied during creation.
    m_device.Info().m_language = GetParam().m_device;

    CreateController();

    EXPECT_EQ(platform::ActiveLocalization::Package().CurrentLanguage(), GetParam().m_expected);
}

// The Spanish row expects English: the controller does not translate the device's language into a
// package language, it overrides the package's choice for Catalan and Unknown and leaves it alone
// in the other two rows.
INSTANTIATE_TEST_SUITE_P(
    Table, ControllerLanguageTest,
    testing::Values(LanguageCase{"Catalan", engine::SystemLanguage::Catalan, "Spanish (Castilian)"},
                    LanguageCase{"Unknown", engine::SystemLanguage::Unknown, "Spanish (Castilian)"},
                    LanguageCase{"English", engine::SystemLanguage::English, "English"},
                    LanguageCase{"Spanish", engine::SystemLanguage::Spanish, "English"}),
    [](const testing::TestParamInfo<LanguageCase>& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
