/*
 * Opens scripted pushes on a push SDK and checks what the push manager raises, logs and sends to
 * its gateway. The fixture builds one manager over its SDK and recording gateway, and its three
 * listeners append a line each to a shared list. Opening a push dispatches the SDK straight away,
 * so a test can check that list and the captured log as soon as Open returns. Tests that open
 * pushes call InitializePushes first. Tests of the start watch or of the manager's lifetime build
 * a second manager of their own.
 */
#include "services/notifications/ZVKPushNotificationManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/gateways/IPushNotificationGateway.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/device/DeviceSystem.h"
#include "platform/push/PushSdk.h"
#include "tests/support/EngineRuntimeFixture.h"
#include "tests/services/notifications/MaskedText.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers inside the call and ignores the failure callback, so every registration succeeds at
// once. Each one is kept as push id, space, provider, for example "3f2a-77c1 FCM".
class RecordingPushGateway final : public backend::IPushNotificationGateway {
public:
    void Register(std::string a_pushId, std::string a_providerName, backend::Success<std::string> a_success,
                  backend::TextFailure) override {
        m_registered.push_back(a_pushId + " " + a_providerName);
        if (a_success) a_success("registration-1");
    }
    std::vector<std::string> m_registered;
};

// Has no behaviour of its own: it gives the start watch a scene object to run on. The fixture's
// manager gets nullptr instead.
class RoutineHost final : public engine::CopyableComponent<RoutineHost> {};

class ZVKPushNotificationManagerTest : public tests::EngineRuntimeFixture {
protected:
    // The delegates are bound to this fixture object. The body runs after every member is built,
    // so the manager and the list exist by then.
    ZVKPushNotificationManagerTest() {
        m_manager.OnClickedFromFinishedTapper().Add(
            engine::Delegate<const ZVKFinishedTapperEventData&>::Bind<&ZVKPushNotificationManagerTest::HeardFinished>(
                *this));
        m_manager.OnClickedFromNewGame().Add(
            engine::Delegate<const ZVKActivatedTapperEventData&>::Bind<&ZVKPushNotificationManagerTest::HeardNewGame>(
                *this));
        m_manager.OnPlayerReturn().Add(engine::Delegate<>::Bind<&ZVKPushNotificationManagerTest::HeardReturn>(*this));
    }

    // The line is a prefix plus the record's own text, so one string checks both the event and its
    // fields: "finished FinishedTapperEventData_t2_t1_True" holds the current id, the pending id
    // and the pending-results flag.
    void HeardFinished(const ZVKFinishedTapperEventData& a_data) { m_heard.push_back("finished " + a_data.ToString()); }
    void HeardNewGame(const ZVKActivatedTapperEventData& a_data) { m_heard.push_back("new game " + a_data.ToString()); }
    void HeardReturn() { m_heard.push_back("return"); }

    // The player opens a push carrying a_additionalData.
    void Open(nlohmann::ordered_json a_additionalData) {
        (void)m_sdk.Open(std::move(a_additionalData));
        // Dispatching here lets the manager's handler run before Open returns.
        m_sdk.Dispatch();
    }

    // This id comes back in the registration entries and in the log lines of the tests below.
    platform::push::PushSdk m_sdk{"3f2a-77c1"};
    std::shared_ptr<RecordingPushGateway> m_gateway{std::make_shared<RecordingPushGateway>()};
    // Built from the SDK and the gateway, so both must stay declared above it.
    ZVKPushNotificationManager m_manager{m_sdk, m_gateway, "push-app-testing", nullptr};
    std::vector<std::string> m_heard;
    engine::LogCapture m_log;
};

TEST_F(ZVKPushNotificationManagerTest, StartsTheSdkWithTheApplicationIdAndNoInFocusDisplay) {
    m_manager.InitializePushes();

    EXPECT_TRUE(m_sdk.IsStarted());
    EXPECT_EQ(m_sdk.ApplicationId(), "push-app-testing");
    EXPECT_EQ(m_sdk.InFocusDisplaying(), platform::push::PushInFocusDisplay::None);
    (void)m_sdk.Receive({{"extCode", "FinishedTapper"}});
    // This push is received but not opened: it must neither be displayed while the app is in focus
    // nor raise an event.
    m_sdk.Dispatch();
    EXPECT_EQ(m_sdk.ShownInFocusCount(), 0u);
    EXPECT_THAT(m_heard, IsEmpty());
}

TEST_F(ZVKPushNotificationManagerTest, AnOpenedFinishedTournamentPushRaisesItsEventWithTheUnmaskedRecord) {
    m_manager.InitializePushes();
    // The masked form goes into the push and the plain form is expected in the log, so unmasking
    // has to happen before the line is written.
    const std::string json = R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":true})";

    Open({{"extCode", "FinishedTapper"}, {"data", test::Masked(json)}});

    EXPECT_THAT(m_heard, ElementsAre("finished FinishedTapperEventData_t2_t1_True"));
    EXPECT_TRUE(m_log.Contains("a_extCode: FinishedTapper a_dataWithQuotes: " + json));
    // The number counts opened pushes, whether or not they lead to an event: a second open in the
    // same test gives 2.
    EXPECT_TRUE(m_log.Contains("<<<<<<<<< HandleNotificationOpened: 1"));
}

TEST_F(ZVKPushNotificationManagerTest, AnOpenedNewTournamentPushAndAPlayerReturnPushRaiseTheirEvents) {
    m_manager.InitializePushes();

    Open({{"extCode", "ActivatedTapper"},
          {"data", test::Masked(R"({"currentTapperId":"t4","pendingTapperId":"t3","pendingResults":false})")}});
    // This code raises an event without a record, so the line heard is the single word "return".
    Open({{"extCode", "UsuariosDormidos"}, {"data", ""}});

    EXPECT_THAT(m_heard, ElementsAre("new game ActivatedTapperResponse_t4_t3_False", "return"));
}

TEST_F(ZVKPushNotificationManagerTest, AnInvitationPushOrOneWithoutDataIsNotActedOn) {
    m_manager.InitializePushes();

    // A recognised code without an event: it stays silent, but it must not be reported as unknown
    // either.
    Open({{"extCode", "InvitationValidated"}, {"data", "{}"}});
    // With no data key at all, handling stops before the line that names the code, although the
    // code itself is a valid one. Both pushes are still counted, hence the 2 below.
    Open({{"extCode", "FinishedTapper"}});

    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_FALSE(m_log.Contains("No se ha encontrado nada"));
    EXPECT_FALSE(m_log.Contains("a_extCode: FinishedTapper"));
    EXPECT_TRUE(m_log.Contains("<<<<<<<<< HandleNotificationOpened: 2"));
}

TEST_F(ZVKPushNotificationManagerTest, AnUnrecognisedOrMissingCodeSaysNothingWasFound) {
    m_manager.InitializePushes();

    // The server-notification manager handles this code, but the push manager does not know it.
    Open({{"extCode", "TransferMoney"}, {"data", "{}"}});
    EXPECT_TRUE(m_log.Contains("No se ha encontrado nada"));
    // Without the clear, the first push's line would satisfy the last check whatever the second
    // push did.
    m_log.Clear();
    Open({{"data", "{}"}});

    // A missing code is logged as empty text, which leaves two spaces in a row.
    EXPECT_TRUE(m_log.Contains("a_extCode:  a_dataWithQuotes: {}"));
    EXPECT_TRUE(m_log.Contains("No se ha encontrado nada"));
}

TEST_F(ZVKPushNotificationManagerTest, APushWhoseDataDoNotReadIsLoggedAsAnErrorAndDropped) {
    m_manager.InitializePushes();

    // The flag has to be a boolean, so "soon" makes reading the record fail. The push is still
    // counted as opened, but it costs exactly one error entry and no event.
    Open({{"extCode", "FinishedTapper"}, {"data", test::Masked(R"({"pendingResults":"soon"})")}});

    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_EQ(std::ranges::count_if(
                  m_log.Entries(),
                  [](const engine::LogEntry& a_entry) { return a_entry.m_level == engine::LogLevel::Error; }),
              1);
    EXPECT_TRUE(m_log.Contains("<<<<<<<<< HandleNotificationOpened: 1"));
}

TEST_F(ZVKPushNotificationManagerTest, RegistrationNeedsAStartedSdkAndNamesThePlatformsProvider) {
    // Asked before the SDK is started, the manager logs "nulaco" and leaves the gateway alone.
    m_manager.RegisterPushes();
    EXPECT_TRUE(m_log.Contains("nulaco"));
    EXPECT_THAT(m_gateway->m_registered, IsEmpty());

    m_manager.InitializePushes();
    m_manager.RegisterPushes();
    // The platform changes between two registrations of the same manager, so the provider must be
    // chosen on each call: FCM first, IOS after.
    m_systems.m_device.State().Info().m_platform = engine::DevicePlatform::IOS;
    m_manager.RegisterPushes();

    EXPECT_THAT(m_gateway->m_registered, ElementsAre("3f2a-77c1 FCM", "3f2a-77c1 IOS"));
    EXPECT_TRUE(m_log.Contains("<<<<<<<<<<< RegisterPushes: currentUserId3f2a-77c1"));
}

TEST_F(ZVKPushNotificationManagerTest, TheStartWatchReportsThePushUserIdOnTheRoutineHost) {
    RoutineHost& host = m_runtime.ActiveScene().CreateObject("Default").AddComponent<RoutineHost>();
    // Shares the fixture's SDK, whose own manager is not initialized in this test, so the start
    // line can come only from this one.
    ZVKPushNotificationManager manager(m_sdk, m_gateway, "push-app-testing", &host);

    manager.InitializePushes();
    m_runtime.RunFrames(3);

    // Compares whole entries, level included. A count of one over three frames shows that the
    // watch reports and then ends.
    EXPECT_EQ(
        std::ranges::count(m_log.Entries(), engine::LogEntry{engine::LogLevel::Log,
                                                             "<<<<<<<<<<< CO_StartService: currentUserId3f2a-77c1"}),
        1);
}

// A service that has given no id yet would otherwise be asked, and logged, every frame for the whole run.
TEST_F(ZVKPushNotificationManagerTest, TheStartWatchEndsWhenTheServiceHasGivenNoId) {
    RoutineHost& host = m_runtime.ActiveScene().CreateObject("Default").AddComponent<RoutineHost>();
    // Replaces the fixture's SDK, which already has an id, so that the watch starts without one.
    platform::push::PushSdk withoutId{""};
    ZVKPushNotificationManager manager(withoutId, m_gateway, "push-app-testing", &host);

    manager.InitializePushes();
    m_runtime.RunFrames(3);

    // One line in three frames, with nothing after the label: a watch that went on asking would
    // have logged more.
    EXPECT_EQ(std::ranges::count(m_log.Entries(),
                                 engine::LogEntry{engine::LogLevel::Log, "<<<<<<<<<<< CO_StartService: currentUserId"}),
              1);
}

TEST_F(ZVKPushNotificationManagerTest, APushOpenedAfterTheManagerIsGoneReachesNothing) {
    {
        // The inner scope ends the manager while the SDK lives on, so the push opened afterwards
        // must find no handler still attached.
        ZVKPushNotificationManager shortLived(m_sdk, m_gateway, "push-app-testing", nullptr);
        shortLived.InitializePushes();
    }

    Open({{"extCode", "UsuariosDormidos"}, {"data", ""}});

    EXPECT_FALSE(m_log.Contains("<<<<<<<<< HandleNotificationOpened: 1"));
}

} // namespace
} // namespace services
