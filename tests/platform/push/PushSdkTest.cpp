/*
 * Checks when and in what order PushSdk hands pushes to its handlers. Open and Receive merely
 * queue a push; Dispatch delivers the queue, and does so once the builder chain from StartInit has
 * been closed by EndInit. The handlers write what they get as text into m_heard, so the expected
 * deliveries read as a list of lines.
 */
#include "platform/push/PushSdk.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace platform::push {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PushSdkTest : public testing::Test {
protected:
    // May be called again on the same m_sdk to change the display setting. Push numbering carries
    // on across the calls.
    void Start(PushInFocusDisplay a_display = PushInFocusDisplay::None) {
        m_sdk.StartInit("app-1")
            .HandleNotificationReceived([this](const PushNotification& a_received) {
                m_heard.push_back("received " + std::to_string(a_received.AndroidNotificationId()));
            })
            .HandleNotificationOpened([this](const PushOpenedResult& a_opened) {
                const PushNotification& notification = a_opened.Notification();
                m_heard.push_back("opened " + std::to_string(notification.AndroidNotificationId()) + " " +
                                  notification.Payload().AdditionalData().dump());
            })
            .InFocusDisplaying(a_display)
            .EndInit();
    }

    PushSdk m_sdk{"5e1b-09ad"};
    std::vector<std::string> m_heard;
};

TEST_F(PushSdkTest, TheSubscriptionStateWithThePushUserIdExistsOnceTheSetUpEnded) {
    EXPECT_FALSE(m_sdk.GetPermissionSubscriptionState().has_value());
    PushSdkBuilder builder = m_sdk.StartInit("app-1");
    // StartInit alone starts nothing. The subscription state and the user id, which is the string
    // m_sdk was built with, appear after EndInit.
    EXPECT_FALSE(m_sdk.IsStarted());

    builder.EndInit();

    ASSERT_TRUE(m_sdk.GetPermissionSubscriptionState().has_value());
    EXPECT_EQ(m_sdk.GetPermissionSubscriptionState()->SubscriptionStatus().UserId(), "5e1b-09ad");
    EXPECT_EQ(m_sdk.ApplicationId(), "app-1");
}

TEST_F(PushSdkTest, AnOpenedPushReachesTheHandlerAtTheNextDispatchNeverInsideOpen) {
    Start();

    const int id = m_sdk.Open({{"extCode", "FinishedTapper"}, {"data", "x"}});
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_EQ(m_sdk.Dispatch(), 1u);

    EXPECT_EQ(id, 1);
    // The payload keeps its keys in the order they were given; sorted keys would put data before
    // extCode and break this comparison.
    EXPECT_THAT(m_heard, ElementsAre(R"(opened 1 {"extCode":"FinishedTapper","data":"x"})"));
}

TEST_F(PushSdkTest, APushOpenedBeforeTheSetUpWaitsForIt) {
    (void)m_sdk.Open({{"extCode", "UsuariosDormidos"}});
    // Nothing is delivered before the set-up, but the push stays queued with its number and
    // arrives at the first Dispatch after Start.
    EXPECT_EQ(m_sdk.Dispatch(), 0u);

    Start();
    m_sdk.Dispatch();

    EXPECT_THAT(m_heard, ElementsAre(R"(opened 1 {"extCode":"UsuariosDormidos"})"));
}

// A plain string is accepted as a payload, and the handler then sees an empty object instead of
// the text.
TEST_F(PushSdkTest, APayloadThatIsNotAnObjectCarriesNoAdditionalData) {
    Start();

    (void)m_sdk.Open("just text");
    m_sdk.Dispatch();

    EXPECT_THAT(m_heard, ElementsAre("opened 1 {}"));
}

TEST_F(PushSdkTest, APushReceivedInFrontIsShownOnlyWhenTheDisplaySettingAllowsIt) {
    Start(PushInFocusDisplay::None);
    (void)m_sdk.Receive({});
    m_sdk.Dispatch();
    EXPECT_EQ(m_sdk.ShownInFocusCount(), 0u);

    Start(PushInFocusDisplay::Notification);
    (void)m_sdk.Receive({});
    m_sdk.Dispatch();

    EXPECT_EQ(m_sdk.ShownInFocusCount(), 1u);
    // The display setting governs the shown count alone. The received handler ran for both pushes,
    // including the one that was not shown.
    EXPECT_THAT(m_heard, ElementsAre("received 1", "received 2"));
}

TEST_F(PushSdkTest, AHandlerThatThrowsIsLoggedAndTheNextPushStillArrives) {
    m_sdk.StartInit("app-1")
        .HandleNotificationOpened([this](const PushOpenedResult& a_opened) {
            if (a_opened.Notification().AndroidNotificationId() == 1) throw std::runtime_error("handler broke");
            m_heard.push_back("opened 2");
        })
        .EndInit();
    engine::LogCapture log;
    (void)m_sdk.Open({});
    (void)m_sdk.Open({});

    // The push whose handler threw still counts as dispatched, so the result is 2 although m_heard
    // gets one line.
    EXPECT_EQ(m_sdk.Dispatch(), 2u);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "handler broke"));
    EXPECT_THAT(m_heard, ElementsAre("opened 2"));
}

TEST_F(PushSdkTest, APushOpenedByAHandlerArrivesAtTheFollowingDispatch) {
    m_sdk.StartInit("app-1")
        .HandleNotificationOpened([this](const PushOpenedResult& a_opened) {
            m_heard.push_back("opened " + std::to_string(a_opened.Notification().AndroidNotificationId()));
            // The size check makes just the first delivery open another push; without it each
            // Dispatch would leave a new one behind. The new push waits for the next Dispatch,
            // which is why both calls below return 1.
            if (m_heard.size() == 1) (void)m_sdk.Open({});
        })
        .EndInit();
    (void)m_sdk.Open({});

    EXPECT_EQ(m_sdk.Dispatch(), 1u);
    EXPECT_EQ(m_sdk.Dispatch(), 1u);

    EXPECT_THAT(m_heard, ElementsAre("opened 1", "opened 2"));
}

} // namespace
} // namespace platform::push
