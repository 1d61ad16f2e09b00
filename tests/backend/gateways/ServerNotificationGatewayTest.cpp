/*
 * Checks when pushed script messages reach a listener of the gateway's arrival event. The fixture
 * adds its handler once, at construction, and each arrival is recorded as the code, a space and
 * the data text. Having a handler is not enough: the tests also subscribe the gateway before a
 * pushed message is expected to arrive, while firing the event directly needs no subscription.
 */
#include "backend/gateways/ServerNotificationGateway.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/backend/BackendHarness.h"
#include "platform/backendsdk/BackendMessages.h"

namespace backend {
namespace {

using platform::backendsdk::ScriptMessage;

class ServerNotificationGatewayTest : public testing::Test {
protected:
    ServerNotificationGatewayTest() { m_gateway->OnServerNotificationArrival().Add(Handler()); }

    void OnArrival(const ScriptMessage& a_message) {
        m_arrived.push_back(a_message.ExtCode() + " " + a_message.DataText());
    }
    // Builds a new delegate on each call, bound to the same method and object; the removal test
    // relies on such a copy matching the one added in the constructor.
    IServerNotificationGateway::ServerNotificationArrival Handler() {
        return IServerNotificationGateway::ServerNotificationArrival::Bind<&ServerNotificationGatewayTest::OnArrival>(
            *this);
    }

    // Pushes with empty data and dispatches at once, so a test can check the arrivals straight
    // after the call.
    void Push(std::string_view a_extCode) {
        m_harness.Backend().PushScriptMessage(a_extCode, "{}");
        m_harness.Dispatch();
    }

    // Declared before the gateway, whose initialiser uses its context; it is also destroyed after
    // the gateway.
    BackendHarness m_harness;
    std::unique_ptr<ServerNotificationGateway> m_gateway{
        std::make_unique<ServerNotificationGateway>(m_harness.Context())};
    std::vector<std::string> m_arrived;
};

TEST_F(ServerNotificationGatewayTest, RelaysMessagesOnlyWhileSubscribed) {
    Push("ActivatedTapper");
    m_gateway->Subscribe();
    Push("FinishedTapper");
    m_gateway->Unsubscribe();
    Push("TransferMoney");
    EXPECT_EQ(m_arrived, std::vector<std::string>{"FinishedTapper {}"});
}

// Subscriptions count: two give two arrivals for one push, then one left adds a single arrival (3
// in total), and none left adds nothing.
TEST_F(ServerNotificationGatewayTest, RelaysEachMessageOnceForEverySubscription) {
    m_gateway->Subscribe();
    m_gateway->Subscribe();
    Push("FinishedTapper");
    EXPECT_EQ(m_arrived.size(), 2u);

    m_gateway->Unsubscribe();
    Push("FinishedTapper");
    EXPECT_EQ(m_arrived.size(), 3u);

    m_gateway->Unsubscribe();
    m_gateway->Unsubscribe(); // once more than subscribed: nothing left to remove
    Push("FinishedTapper");
    EXPECT_EQ(m_arrived.size(), 3u);
}

TEST_F(ServerNotificationGatewayTest, DropsAMessageNobodyListensTo) {
    m_gateway->OnServerNotificationArrival().Remove(Handler());
    m_gateway->Subscribe();
    Push("FinishedTapper");
    EXPECT_TRUE(m_arrived.empty());
}

// Neither Subscribe nor Dispatch is called, so the handler has to run before the firing call
// returns.
TEST_F(ServerNotificationGatewayTest, FiringRaisesTheEventAsAMessageDoes) {
    m_gateway->FireEventServerNotificationArrival(ScriptMessage(ScriptMessage::MakeJson("InvitationValidated", "{}")));
    EXPECT_EQ(m_arrived, std::vector<std::string>{"InvitationValidated {}"});
}

// Destroyed while still subscribed, without an Unsubscribe; the harness lives on, so the push
// still has a backend to go through.
TEST_F(ServerNotificationGatewayTest, AGoneGatewayHearsNothing) {
    m_gateway->Subscribe();
    m_gateway.reset();
    Push("FinishedTapper");
    EXPECT_TRUE(m_arrived.empty());
}

} // namespace
} // namespace backend
