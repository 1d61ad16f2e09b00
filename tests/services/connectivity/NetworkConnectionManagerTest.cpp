/*
 * Drives the network manager frame by frame and checks when it raises its lost and recovered
 * events and when its overlay shows and hides. Reachability is set on the device and availability
 * on a scripted backend, while a component calls the manager's Check after each frame.
 * ControllerReactions records the events and answers them by calling back into the manager, so the
 * overlay often appears through it rather than through the manager alone. The backend's reports
 * are told with a later frame, so tests step before they judge the events.
 */
#include "services/connectivity/NetworkConnectionManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceSystem.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "platform/backendsdk/AccountRequests.h"
#include "platform/backendsdk/BackendConnectionKeeper.h"
#include "platform/backendsdk/BackendSdkSystem.h"
#include "platform/backendsdk/ScriptedBackendService.h"
#include "services/connectivity/IConnectionSession.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/ui/PanelScene.h"

namespace services {
namespace {

using platform::backendsdk::Availability;
using platform::backendsdk::ScriptedAnswer;
using Recorded = std::vector<std::string>;

// A screen that may or may not be covered by the overlay (the arcade map and the games refuse it).
class ScreenView final : public engine::CopyableComponent<ScreenView, frame::ZVKViewBase<>> {
public:
    explicit ScreenView(bool a_allowsOverlay = true) : m_allowsOverlay(a_allowsOverlay) {}
    // False keeps the manager both from covering the screen and from sampling reachability while
    // it is shown.
    [[nodiscard]] bool ShowLostConection() const override { return m_allowsOverlay; }
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}

private:
    bool m_allowsOverlay;
};

// Runs the manager's check after every frame, as the application controller does.
class AfterFrameCheck final : public engine::CopyableComponent<AfterFrameCheck> {
public:
    explicit AfterFrameCheck(std::function<void()> a_check = {}) : m_check(std::move(a_check)) {}

protected:
    void OnAfterFrame() override {
        // A component made without a check holds an empty function, and calling that would throw.
        if (m_check) m_check();
    }

private:
    std::function<void()> m_check;
};

// What the application controller does with the two events, recorded.
class ControllerReactions {
public:
    // The delegates carry this object's address and the reference is used again in the destructor,
    // so the manager must outlive this object.
    explicit ControllerReactions(NetworkConnectionManager& a_network) : m_network(a_network) {
        m_network.OnLostNetworkConnection().Add(engine::Delegate<>::Bind<&ControllerReactions::Lost>(*this));
        m_network.OnRecoveredNetworkConnection().Add(engine::Delegate<>::Bind<&ControllerReactions::Recovered>(*this));
    }
    ~ControllerReactions() {
        // Removal works by equality: a delegate bound to the same method and object matches the
        // one added in the constructor.
        m_network.OnLostNetworkConnection().Remove(engine::Delegate<>::Bind<&ControllerReactions::Lost>(*this));
        m_network.OnRecoveredNetworkConnection().Remove(
            engine::Delegate<>::Bind<&ControllerReactions::Recovered>(*this));
    }
    // A copy would have an address that was never subscribed, so copying is ruled out.
    ControllerReactions(const ControllerReactions&) = delete;
    ControllerReactions& operator=(const ControllerReactions&) = delete;

    [[nodiscard]] const Recorded& Events() const noexcept { return m_events; }

private:
    void Lost() {
        // Recorded before the call into the manager, so the order of events stays true even if
        // that call were to raise another.
        m_events.push_back("lost");
        m_network.LostConectionScreen();
    }
    void Recovered() {
        m_events.push_back("recovered");
        m_network.ReconectingScreen();
    }

    NetworkConnectionManager& m_network;
    Recorded m_events;
};

class ConnectionSessionFake final : public IConnectionSession {
public:
    [[nodiscard]] bool HasLoggedPlayer() const override { return m_logged; }
    // Answers nothing by itself: it keeps both callbacks, and the test decides when and which one
    // to call.
    void GetCompilationNumber(CompilationNumberSuccess a_success, Failure a_failure) override {
        m_recorded.push_back("GetCompilationNumber");
        m_success = std::move(a_success);
        m_failure = std::move(a_failure);
    }
    bool CheckIfForceUpdateApp(int a_number) override {
        m_recorded.push_back("CheckIfForceUpdateApp " + std::to_string(a_number));
        // Any number but 29 calls for an update: 30 gives true, 29 gives false.
        return a_number != 29;
    }

    bool m_logged{true};
    Recorded m_recorded;
    // Both callbacks stay empty until a number is requested, so testing one for emptiness tells
    // whether the request was made.
    CompilationNumberSuccess m_success;
    Failure m_failure;
};

// Frames of an eighth of a second, so that every frame time is exact.
constexpr double FRAME = 0.125;

class NetworkConnectionManagerTest : public frame::test::PanelScene {
protected:
    NetworkConnectionManagerTest() {
        platform::backendsdk::RegisterBackendSdkComponents();
        m_runtime.SetFrameDelta(FRAME);
        // Connecting and stepping here means that a test begins with the backend available before
        // its manager is built.
        m_sdk.Connect();
        m_runtime.Step();
    }

    // The manager without the SDK's own connection keeper, so that the test plays the SDK's reconnection.
    NetworkConnectionManager& Build(const engine::Template* a_backendManager = nullptr) {
        m_network =
            std::make_unique<NetworkConnectionManager>(a_backendManager, *LoadTemplate(OVERLAY), m_navigator, m_sdk);
        // Subscribed before the first Check can run; otherwise the lost event of an offline start
        // would go unrecorded.
        m_reactions.emplace(*m_network);
        // The lambda reads m_network at each frame, so the manager must exist for as long as
        // frames are run.
        engine::CreateObject("Controller").AddComponent<AfterFrameCheck>([this] { m_network->Check(); });
        return *m_network;
    }

    void OpenScreen(bool a_allowsOverlay) {
        engine::SceneObject& object = engine::ui::CreateUiObject(a_allowsOverlay ? "HomeUIView" : "ArcadeMapUIView");
        m_navigator.ChangeScreen(a_allowsOverlay ? "Home" : "ArcadeMap",
                                 object.AddComponent<ScreenView>(a_allowsOverlay));
    }

    void SetReachable(bool a_reachable) {
        m_systems.m_device.State().SetInternetReachability(a_reachable ? engine::NetworkReachability::ViaLocalArea
                                                                       : engine::NetworkReachability::NotReachable);
    }

    void SignIn() {
        // The answer has to be queued before the request goes out, and it arrives with the step
        // below.
        m_backend.QueueAnswer("AuthenticationRequest",
                              ScriptedAnswer::WithJson({{"authToken", "token"}, {"userId", "u1"}}));
        m_sdk.Send(platform::backendsdk::AuthenticationRequest().SetUserName("ana").SetPassword("secret"), {}, {});
        m_runtime.Step();
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(m_sdk.IsAuthenticated());
    }

    // Steps until the overlay is hidden and answers the game-clock time of that frame.
    double StepUntilHidden(int a_maxFrames = 80) {
        // At an eighth of a second a frame, the default 80 frames give the overlay ten seconds to
        // hide.
        for (int frame = 0; frame < a_maxFrames; ++frame) {
            m_runtime.Step();
            if (!m_network->ActiveScreen()) return engine::Time::TimeAsDouble();
        }
        ADD_FAILURE() << "the overlay never hid";
        // ADD_FAILURE does not stop the test; a negative time also makes the callers' comparison
        // with 1.0 fail.
        return -1.0;
    }

    [[nodiscard]] const Recorded& Events() const { return m_reactions->Events(); }

    static constexpr std::string_view OVERLAY{"Presentation/Monocomponent/WaitingForConnectionUIComponent"};

    frame::test::InstalledAnalytics m_analytics;
    frame::test::NavigatorStub m_navigator;
    ConnectionSessionFake m_session;
    // Members are initialised in declaration order, and these three depend on it: the service is
    // made, m_backend takes a reference to it, and only then does m_sdk move its ownership into
    // the runtime's system. From then on this pointer is null, while the reference still names the
    // same object.
    std::unique_ptr<platform::backendsdk::ScriptedBackendService> m_backendOwned{
        std::make_unique<platform::backendsdk::ScriptedBackendService>()};
    platform::backendsdk::ScriptedBackendService& m_backend{*m_backendOwned};
    platform::backendsdk::BackendSdk& m_sdk{
        platform::backendsdk::BackendSdkSystem::AddTo(m_runtime, std::move(m_backendOwned)).Sdk()};
    std::unique_ptr<NetworkConnectionManager> m_network;
    // Declared after m_network so that it is destroyed first and can still unsubscribe from the
    // manager.
    std::optional<ControllerReactions> m_reactions;
};

TEST_F(NetworkConnectionManagerTest, StartsHiddenAndOnlineRaisesNothing) {
    NetworkConnectionManager& network = Build();
    OpenScreen(true);
    m_runtime.RunFrames(5);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(network.InternetWorks());
    EXPECT_TRUE(network.IsFullyNetworkConnectionAvaiable());
    EXPECT_FALSE(network.ActiveScreen());
}

TEST_F(NetworkConnectionManagerTest, StartingOfflineRaisesTheLostEventOnceAtTheFirstCheck) {
    // Set before the manager is built, so the loss is its starting state and not a change it
    // observes.
    SetReachable(false);
    NetworkConnectionManager& network = Build();
    OpenScreen(true);
    m_runtime.Step();
    EXPECT_EQ(Events(), Recorded{"lost"});
    EXPECT_TRUE(network.ActiveScreen()) << "the controller's reaction shows the lost state";
    EXPECT_FALSE(network.InternetWorks());

    m_sdk.Disconnect();
    m_runtime.RunFrames(10);
    EXPECT_EQ(Events(), Recorded{"lost"}) << "already lost: the backend's own report raises nothing more";
}

TEST_F(NetworkConnectionManagerTest, ALostConnectionIsToldAtTheNextCheckAndRecoveredWhenTheBackendIsBack) {
    NetworkConnectionManager& network = Build();
    OpenScreen(true);
    m_runtime.Step();

    SetReachable(false);
    // This frame's Check samples the lost network and disconnects the backend; the event waits for
    // the backend's own report, told in the next frame.
    m_runtime.Step();
    EXPECT_FALSE(network.InternetWorks());
    EXPECT_FALSE(m_sdk.IsAvailable()) << "the manager disconnects the backend when the network goes";
    EXPECT_TRUE(Events().empty()) << "the backend's report arrives with the next frame";
    m_runtime.Step();
    EXPECT_EQ(Events(), Recorded{"lost"});
    EXPECT_TRUE(network.ActiveScreen());
    m_runtime.RunFrames(5);
    EXPECT_EQ(Events(), Recorded{"lost"});

    SetReachable(true);
    m_runtime.Step();
    // Internet alone is not a recovery: the event below comes only once the backend is connected
    // too.
    EXPECT_TRUE(network.InternetWorks());
    // The test stands in for the SDK's keeper, since Build was given no backend template.
    m_sdk.Connect();
    m_runtime.Step();
    EXPECT_EQ(Events(), (Recorded{"lost", "recovered"}));
    EXPECT_TRUE(network.ActiveScreen()) << "reconnecting until the second has passed";
}

TEST_F(NetworkConnectionManagerTest, TheOverlayHidesExactlyOneSecondAfterInternetBackendAndOverlayFirstHoldTogether) {
    NetworkConnectionManager& network = Build();
    OpenScreen(true);
    m_runtime.Step();
    // Puts the overlay up without a loss, so internet, backend and overlay first hold together at
    // the next Check.
    network.ReconectingScreen();
    m_runtime.Step();
    const double together = engine::Time::TimeAsDouble();

    // Seven frames of 0.125 s make 0.875 s; the eighth reaches 1.0 exactly, as an eighth is exact
    // in binary.
    m_runtime.RunFrames(7);
    EXPECT_TRUE(network.ActiveScreen()) << "0.875 s after";
    m_runtime.Step();
    EXPECT_FALSE(network.ActiveScreen());
    EXPECT_DOUBLE_EQ(engine::Time::TimeAsDouble() - together, 1.0);
}

TEST_F(NetworkConnectionManagerTest, ABackendFlickerDuringThatSecondRestartsIt) {
    NetworkConnectionManager& network = Build();
    OpenScreen(true);
    m_runtime.Step();
    network.ReconectingScreen();
    // The first of these frames starts the count and the other three bring it to 0.375 s, so the
    // flicker falls well inside the second.
    m_runtime.RunFrames(4);

    m_backend.SetAvailability(Availability::Unavailable);
    // The step lets the loss be told while the backend is still away; without it the return would
    // come first and the report would be ignored.
    m_runtime.Step();
    m_backend.SetAvailability(Availability::Available);
    m_runtime.Step();
    const double together = engine::Time::TimeAsDouble();
    EXPECT_EQ(Events(), (Recorded{"lost", "recovered"}));

    // A count carried over from before the flicker would hide the overlay sooner than one second
    // after this point.
    EXPECT_DOUBLE_EQ(StepUntilHidden() - together, 1.0);
}

TEST_F(NetworkConnectionManagerTest, AnOverlayShownAgainAfterAHideCountsItsSecondAnew) {
    NetworkConnectionManager& network = Build();
    OpenScreen(true);
    network.ReconectingScreen();
    // Six frames start the count and bring it to 0.625 s; if that survived the hide, the overlay
    // would vanish 0.375 s after being shown again.
    m_runtime.RunFrames(6);
    network.HideScreen();
    // Gives Check one frame with the overlay down, so that it sees the condition broken.
    m_runtime.Step();
    // The lost state counts as a shown overlay too: with internet and backend both working it
    // hides after the same second.
    network.LostConectionScreen();
    m_runtime.Step();
    const double together = engine::Time::TimeAsDouble();
    EXPECT_DOUBLE_EQ(StepUntilHidden() - together, 1.0);
}

TEST_F(NetworkConnectionManagerTest, AScreenThatRefusesTheOverlayIsNeitherCoveredNorSampled) {
    NetworkConnectionManager& network = Build();
    OpenScreen(false);
    m_runtime.Step();

    SetReachable(false);
    m_runtime.RunFrames(3);
    EXPECT_TRUE(network.InternetWorks()) << "not sampled while a game is shown";
    EXPECT_TRUE(m_sdk.IsAvailable()) << "no disconnect by the manager during a game";
    EXPECT_TRUE(Events().empty());

    // A loss reported by the backend itself does not depend on sampling, so it is told over a game
    // as well.
    m_sdk.Disconnect();
    m_runtime.RunFrames(2);
    EXPECT_EQ(Events(), Recorded{"lost"}) << "the backend's loss is still told";
    EXPECT_FALSE(network.ActiveScreen()) << "but the game stays uncovered";

    m_sdk.Connect();
    m_runtime.Step();
    EXPECT_EQ(Events(), (Recorded{"lost", "recovered"}))
        << "recovered as soon as the backend is back, internet still read as working";
}

TEST_F(NetworkConnectionManagerTest, TwoUnavailableReportsMakeOneLoss) {
    Build();
    OpenScreen(true);
    m_runtime.Step();
    // Both reports are made before a frame is run, so the manager is told of them while already
    // offline for the second; only the first may raise the event.
    m_backend.SetAvailability(Availability::Unavailable);
    m_backend.SetAvailability(Availability::Unavailable);
    m_runtime.RunFrames(3);
    EXPECT_EQ(Events(), Recorded{"lost"});
}

TEST_F(NetworkConnectionManagerTest, AnAvailableReportWhileConnectedRaisesNothing) {
    Build();
    OpenScreen(true);
    m_runtime.Step();
    m_backend.SetAvailability(Availability::Available);
    m_runtime.RunFrames(3);
    EXPECT_TRUE(Events().empty());
}

TEST_F(NetworkConnectionManagerTest, AnUnavailableReportWhileInternetAndTheBackendFlagStillHoldIsIgnored) {
    NetworkConnectionManager& network = Build();
    OpenScreen(true);
    m_runtime.Step();
    // The report goes out and the backend comes straight back, so the flag reads available when it is told.
    m_backend.SetAvailability(Availability::Unavailable);
    m_backend.SetAvailability(Availability::Available);
    m_runtime.RunFrames(3);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(network.IsFullyNetworkConnectionAvaiable());
}

TEST_F(NetworkConnectionManagerTest, TheSdksKeeperReconnectsWithTheNetworkAndTheOverlayHidesOneSecondLater) {
    // Given the backend template, the manager runs with the SDK's keeper, so no line of this test
    // calls Connect.
    NetworkConnectionManager& network = Build(LoadTemplate("Presentation/Monocomponent/BackendManager").get());
    OpenScreen(true);
    m_runtime.Step();

    SetReachable(false);
    m_runtime.RunFrames(3);
    EXPECT_EQ(Events(), Recorded{"lost"});
    EXPECT_TRUE(network.ActiveScreen());

    // The keeper reconnects in the frame the network returns, so internet, backend and overlay hold from it.
    SetReachable(true);
    m_runtime.Step();
    // Taken one frame before the recovered event is expected: the count starts when the three
    // conditions hold, not when the event is told.
    const double together = engine::Time::TimeAsDouble();
    m_runtime.Step();
    EXPECT_EQ(Events(), (Recorded{"lost", "recovered"}));
    EXPECT_DOUBLE_EQ(StepUntilHidden() - together, 1.0);
}

// One row of the table: five conditions at the moment of focus, then the session calls expected in
// order, whether the overlay shows, and how many analytics lines are written.
struct FocusCase {
    std::string_view m_name;
    bool m_reachable;
    bool m_backendAvailable;
    bool m_logged;
    bool m_authenticated;
    bool m_screenAllowsOverlay;
    Recorded m_sessionCalls;
    bool m_overlayShown;
    std::size_t m_reconnectingHits;
};

class NetworkFocusTest : public NetworkConnectionManagerTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(NetworkFocusTest, FollowsConnectivityAndTheSession) {
    const FocusCase& row = GetParam();
    // Signing in needs an available backend, so it comes before the row takes the backend away.
    if (row.m_authenticated) SignIn();
    NetworkConnectionManager& network = Build();
    OpenScreen(row.m_screenAllowsOverlay);
    m_runtime.Step();
    // Sets the manager's flag directly, and no frame is run after it or after the backend's
    // report, so what the overlay shows comes from OnFocus and not from a lost event.
    network.SetInternetWorks(row.m_reachable);
    if (!row.m_backendAvailable) m_backend.SetAvailability(Availability::Unavailable);
    m_session.m_logged = row.m_logged;

    network.OnFocus(m_session);
    // The callback is there only if OnFocus asked for the number; the 30 passed here is the one
    // the first row expects in its recorded calls.
    if (m_session.m_success) m_session.m_success(30);

    EXPECT_EQ(m_session.m_recorded, row.m_sessionCalls);
    EXPECT_EQ(network.ActiveScreen(), row.m_overlayShown);
    EXPECT_EQ(m_analytics.Lines().size(), row.m_reconnectingHits);
}

// The booleans follow the struct's order: reachable, backend available, player stored,
// authenticated, overlay allowed. Two rows use a screen that refuses the overlay, and they differ:
// a missing backend covers it all the same, while being offline leaves it uncovered. The last
// argument names each case from its row, and GoogleTest accepts only unique names of letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Table, NetworkFocusTest,
    testing::Values(FocusCase{"OnlineLoggedAuthenticatedChecksTheServerBuild",
                              true,
                              true,
                              true,
                              true,
                              true,
                              {"GetCompilationNumber", "CheckIfForceUpdateApp 30"},
                              false,
                              0},
                    FocusCase{"OnlineWithoutAStoredPlayerDoesNothing", true, true, false, true, true, {}, false, 0},
                    FocusCase{
                        "OnlineWithoutAnAuthenticatedSessionDoesNothing", true, true, true, false, true, {}, false, 0},
                    FocusCase{"BackendAwayShowsReconnectingEvenOverAGame", true, false, true, true, false, {}, true, 1},
                    FocusCase{"OfflineShowsTheLostState", false, true, true, true, true, {}, true, 0},
                    FocusCase{"OfflineOverAGameShowsNothing", false, true, true, true, false, {}, false, 0}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(NetworkConnectionManagerTest, AFailedCompilationNumberOnFocusIsOnlyLogged) {
    SignIn();
    NetworkConnectionManager& network = Build();
    OpenScreen(true);
    m_runtime.Step();
    network.OnFocus(m_session);
    const engine::LogCapture log;
    // The test plays the server's failure by calling the kept callback, which OnFocus must have
    // passed on by now.
    m_session.m_failure("Project_GetCompilationNumber timeout");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Project_GetCompilationNumber timeout"));
    // The failed request leads to no CheckIfForceUpdateApp and is not sent again.
    EXPECT_EQ(m_session.m_recorded, Recorded{"GetCompilationNumber"});
}

} // namespace
} // namespace services
