/*
 * Checks what the gateway passes to the analytics client, by reading back the hits the client
 * recorded. The fixture builds a gateway over a real client object, a table covers events with and
 * without label and value, and single tests cover the start of tracking and screen views.
 */
#include "backend/gateways/AnalyticsGateway.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsClient.h"

namespace backend {
namespace {

using platform::AnalyticsHit;

class AnalyticsGatewayTest : public testing::Test {
protected:
    platform::AnalyticsClient m_client;
    // Must be declared after m_client: members are built in order, and the gateway already uses
    // the client in its constructor.
    AnalyticsGateway m_gateway{m_client, "PIMBO-ANALYTICS-TESTING"};
};

TEST_F(AnalyticsGatewayTest, StartsTrackingUnderItsIdentifierWhenBuilt) {
    EXPECT_EQ(m_client.TrackingId(), "PIMBO-ANALYTICS-TESTING");
    EXPECT_TRUE(m_client.IsTracking());
}

struct EventCase {
    const char* m_name;
    std::optional<std::string> m_label;
    // A plain integer cannot be absent, so NO_VALUE marks a missing value, while the label uses an
    // empty optional.
    std::int32_t m_value;
    AnalyticsHit m_sent;
};

// Adds the parameter to the existing fixture by a second base, so both kinds of test share one
// setup.
class AnalyticsGatewayEventTest : public AnalyticsGatewayTest, public testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsGatewayEventTest, SendsTheLabelAndValueOnlyWhenGiven) {
    m_gateway.EventTracking("Home", "VisualPantHome", GetParam().m_label, GetParam().m_value);

    // ASSERT stops the test here, because front() on an empty container is undefined. The count of
    // one also shows that building the gateway records no hit.
    ASSERT_EQ(m_client.Recorded().size(), 1u);
    EXPECT_EQ(m_client.Recorded().front(), GetParam().m_sent);
}

// 0 and -1 must reach the client as real values; NO_VALUE alone turns into nullopt.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticsGatewayEventTest,
    testing::Values(
        EventCase{"ZeroIsAValue", std::nullopt, 0, AnalyticsHit::Event("Home", "VisualPantHome", std::nullopt, 0)},
        EventCase{"LeastIntegerIsNoValue", std::nullopt, IAnalyticsGateway::NO_VALUE,
                  AnalyticsHit::Event("Home", "VisualPantHome", std::nullopt, std::nullopt)},
        EventCase{"EmptyLabelIsSentEmpty", "", 3, AnalyticsHit::Event("Home", "VisualPantHome", "", 3)},
        EventCase{"LabelAndValue", "9-10h", -1, AnalyticsHit::Event("Home", "VisualPantHome", "9-10h", -1)}),
    [](const testing::TestParamInfo<EventCase>& a_info) { return std::string(a_info.param.m_name); });

TEST_F(AnalyticsGatewayTest, ScreenNameSendsAScreenView) {
    m_gateway.ScreenName("Game-Main");

    ASSERT_EQ(m_client.Recorded().size(), 1u);
    EXPECT_EQ(m_client.Recorded().front(), AnalyticsHit::ScreenView("Game-Main"));
}

} // namespace
} // namespace backend
