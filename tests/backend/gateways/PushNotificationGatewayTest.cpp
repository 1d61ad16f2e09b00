/*
 * Checks that registering for push sends one request with the expected key, attributes and time
 * limit, and that the answer's registration id reaches the success callback. The fixture builds
 * the gateway on the harness context, so calls end up in the scripted backend, where the requests
 * can be read back. The parameterised suite then puts the same operation through the shared
 * failure checks.
 */
#include "backend/gateways/PushNotificationGateway.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/backend/gateways/GatewayTestSupport.h"

namespace backend {
namespace {

using platform::backendsdk::ScriptedAnswer;
using Row = OperationCase<PushNotificationGateway>;

constexpr std::string_view REGISTRATION{"PushRegistrationRequest"};

class PushNotificationGatewayTest : public GatewayTest<PushNotificationGateway> {
protected:
    // The base class's harness is already constructed when this body runs, so its context can be
    // handed to the gateway.
    PushNotificationGatewayTest() { m_gateway = std::make_unique<PushNotificationGateway>(m_harness.Context()); }
};

TEST_F(PushNotificationGatewayTest, RegistersThePushIdWithTheProviderAndGivesTheRegistrationId) {
    // Queued before the call so that the answer is ready when the request goes out.
    Backend().QueueAnswer(REGISTRATION, ScriptedAnswer::WithJson({{"registrationId", "r-17"}}));
    m_gateway->Register("push-1", "FCM", m_outcomes.Ok<std::string>(), m_outcomes.Error());
    // An assertion rather than an expectation: with no request recorded, the indexing below would
    // read past the end.
    ASSERT_EQ(Backend().Requests().size(), 1u);
    EXPECT_EQ(Backend().Requests()[0].m_key, REGISTRATION);
    // Compared as exact text, so the order of the attributes counts too: the provider comes first
    // here, though Register takes the push id first.
    EXPECT_EQ(Backend().Requests()[0].AttributesText(),
              R"({"deviceOS":"FCM","pushId":"push-1","clientRequestId":"id-1"})");
    EXPECT_EQ(Backend().Requests()[0].m_timeLimitMs, s_tenSeconds);
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{R"(ok "r-17")"});
    EXPECT_EQ(Pending(), 0u);
}

// The failure form, through the checks every operation passes; its answer carries no script data to read.
class PushNotificationGatewayOperationTest : public PushNotificationGatewayTest,
                                             public testing::WithParamInterface<Row> {};

TEST_P(PushNotificationGatewayOperationTest, ReportsTheNotAuthorisedAnswerInItsForm) {
    ExpectNotAuthorisedInItsForm(GetParam());
}

TEST_P(PushNotificationGatewayOperationTest, ReportsATimeOutInItsForm) {
    ExpectTimeOutInItsForm(GetParam());
}

// Each row runs through both TEST_P bodies, so a row added here gets the two failure checks
// without further code. The values in the call must match the attribute text: "push-1" and "IOS"
// appear in both.
INSTANTIATE_TEST_SUITE_P(Table, PushNotificationGatewayOperationTest,
                         testing::Values(Row{"Register",
                                             [](PushNotificationGateway& a_gateway, Outcomes& a_seen) {
                                                 a_gateway.Register("push-1", "IOS", a_seen.Ok<std::string>(),
                                                                    a_seen.Error());
                                             },
                                             std::string(REGISTRATION),
                                             R"({"deviceOS":"IOS","pushId":"push-1","clientRequestId":"id-1"})",
                                             s_tenSeconds, R"({})", R"(ok "")"}),
                         OperationName());

} // namespace
} // namespace backend
