/*
 * Checks NotificationGateway against the scripted backend, with its two operations as table rows
 * run through the shared checks of GatewayTest. Both rows report errors as a ZVKException, so they
 * follow the Exception branch of those checks. The single tests after the table cover a call
 * without a failure callback and an answer without script data.
 */
#include "backend/gateways/NotificationGateway.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "tests/backend/gateways/GatewayTestSupport.h"

namespace backend {
namespace {

using platform::backendsdk::ScriptedAnswer;
using services::ZVKRetryInvitationCodeData;
using Row = OperationCase<NotificationGateway>;

class NotificationGatewayTest : public GatewayTest<NotificationGateway> {
protected:
    // The base builds the harness first, so its context is ready here. This gateway needs no
    // uploader.
    NotificationGatewayTest() { m_gateway = std::make_unique<NotificationGateway>(m_harness.Context()); }
};

class NotificationGatewayOperationTest : public NotificationGatewayTest, public testing::WithParamInterface<Row> {};

TEST_P(NotificationGatewayOperationTest, SendsItsEventAndHandsOverTheRecord) {
    ExpectSentAndRead(GetParam());
}

// In this form the not-authenticated event is raised once and the callback gets the code
// "Unexpected".
TEST_P(NotificationGatewayOperationTest, ReportsTheNotAuthorisedAnswerInItsForm) {
    ExpectNotAuthorisedInItsForm(GetParam());
}

// The time-out is reported as "ConnectionTimeOut" after a single send. The call stays in the
// pending list, unlike the Text form, which re-sends at once.
TEST_P(NotificationGatewayOperationTest, ReportsATimeOutInItsForm) {
    ExpectTimeOutInItsForm(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotificationGatewayOperationTest,
    testing::Values(Row{"GetRetriesNotifications",
                        [](NotificationGateway& a_gateway, Outcomes& a_seen) {
                            a_gateway.GetRetriesNotifications(a_seen.Ok<std::vector<ZVKRetryInvitationCodeData>>(),
                                                              a_seen.Exception());
                        },
                        "Notification_GetRetryNotifications", Bare("Notification_GetRetryNotifications"), s_tenSeconds,
                        R"({"notifications":[{"notificationId":"n-1","retries":2}]})", R"("notificationId":"n-1")",
                        FailureForm::Exception},
                    Row{"NotificationRead",
                        [](NotificationGateway& a_gateway, Outcomes& a_seen) {
                            // The answer is not read, so an empty object is enough; the
                            // notification id must travel in the attributes.
                            a_gateway.NotificationRead("n-1", a_seen.Done(), a_seen.Exception());
                        },
                        "Notification_RetryNotificationRead",
                        With("Notification_RetryNotificationRead", R"("notificationId":"n-1")"), s_tenSeconds, R"({})",
                        "ok", FailureForm::Exception}),
    OperationName());

// With an empty failure callback the not-authorised answer does not even raise the
// not-authenticated event, though the table rows expect it once. The call must still leave the
// pending list.
TEST_F(NotificationGatewayTest, WithoutAFailureCallbackAnErrorOnlyFinishesTheCall) {
    Backend().QueueAnswer("Notification_GetRetryNotifications", ScriptedAnswer::NotAuthorized());
    m_gateway->GetRetriesNotifications(m_outcomes.Ok<std::vector<ZVKRetryInvitationCodeData>>(), {});
    m_harness.Dispatch();
    EXPECT_EQ(m_notAuthenticated, 0);
    EXPECT_TRUE(m_outcomes.Seen().empty());
    EXPECT_EQ(Pending(), 0u);
}

// Missing script data gives a success with an empty list, recorded as "ok []", and not an
// exception.
TEST_F(NotificationGatewayTest, AnAnswerWithoutScriptDataHoldsNoNotifications) {
    Backend().QueueAnswer("Notification_GetRetryNotifications",
                          ScriptedAnswer::WithJson(nlohmann::ordered_json::object()));
    m_gateway->GetRetriesNotifications(m_outcomes.Ok<std::vector<ZVKRetryInvitationCodeData>>(),
                                       m_outcomes.Exception());
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"ok []"});
}

} // namespace
} // namespace backend
