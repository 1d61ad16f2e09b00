/*
 * Turns each tracking call into one hit and passes it to the client the gateway was built with.
 * The tracking identifier is stored in that client, not in the gateway, and is set before tracking
 * starts. The default constructor only picks the shared client and the configured identifier, then
 * hands over to the other one.
 */
#include "backend/gateways/AnalyticsGateway.h"

#include "frame/application/ZVKApplicationConfiguration.h"
#include "platform/analytics/AnalyticsClient.h"

namespace backend {

AnalyticsGateway::AnalyticsGateway()
    : AnalyticsGateway(platform::AnalyticsClient::Shared(),
                       frame::ZVKApplicationConfiguration::GetAnalyticsTrackingID()) {}

AnalyticsGateway::AnalyticsGateway(platform::AnalyticsClient& a_client, std::string_view a_trackingId)
    : m_client(a_client) {
    m_client.SetTrackingId(std::string(a_trackingId));
    m_client.StartTracking();
}

void AnalyticsGateway::EventTracking(const std::string& a_category, const std::string& a_action,
                                     const std::optional<std::string>& a_label, std::int32_t a_value) {
    // NO_VALUE marks an event without a value: the hit then gets an empty optional instead of the
    // marker number.
    const std::optional<int> value = a_value == NO_VALUE ? std::nullopt : std::optional<int>(a_value);
    m_client.Send(platform::AnalyticsHit::Event(a_category, a_action, a_label, value));
}

void AnalyticsGateway::ScreenName(const std::string& a_view) {
    m_client.Send(platform::AnalyticsHit::ScreenView(a_view));
}

} // namespace backend
