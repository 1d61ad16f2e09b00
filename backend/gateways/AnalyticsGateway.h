#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/gateways/IAnalyticsGateway.h"

namespace platform {
class AnalyticsClient;
}

namespace backend {

// Sends analytics hits through the analytics client; it expects no answer and keeps no state.
//
//   AnalyticsGateway gateway;                                // the shared client, the scene's tracking id
//   gateway.EventTracking("Home", "VisualPantHome", std::nullopt, 0);
//   gateway.ScreenName("Home");
//
// Building a gateway sets the client's tracking identifier and starts tracking. The client must outlive
// the gateway. Main thread only.
class AnalyticsGateway final : public IAnalyticsGateway {
public:
    // Over the shared client, with the tracking identifier of the active scene's environment; throws
    // std::logic_error when no runtime is current.
    AnalyticsGateway();
    AnalyticsGateway(platform::AnalyticsClient& a_client, std::string_view a_trackingId);

    void EventTracking(const std::string& a_category, const std::string& a_action,
                       const std::optional<std::string>& a_label, std::int32_t a_value) override;
    void ScreenName(const std::string& a_view) override;

private:
    platform::AnalyticsClient& m_client;
};

} // namespace backend
