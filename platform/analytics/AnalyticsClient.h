#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsHit.h"

namespace platform {

// The web-analytics client stand-in: a tracking identifier, then event and screen-view hits. It talks to
// nothing; it records the hits and prints each as an "analytics: …" line through its sink, which gets the
// line's text after the prefix LINE_PREFIX.
//
//   AnalyticsClient& client = AnalyticsClient::Shared();
//   client.SetSink([&output](std::string_view a_text) { output.Line(AnalyticsClient::LINE_PREFIX, a_text); });
//   client.SetTrackingId("PIMBO-ANALYTICS-TESTING");  client.StartTracking();   // analytics: tracking PIMBO-…
//   client.Send(AnalyticsHit::ScreenView("Home"));                            // analytics: screen "Home"
//
// Hits sent before tracking has started are dropped with a warning, as the service would not know whose
// they are. The record keeps the last Capacity hits. The sink runs inside the call, and an empty sink
// records only; whoever sets a sink keeps what it captures alive until it is cleared. Main thread only;
// identity type.
class AnalyticsClient {
public:
    using Sink = std::function<void(std::string_view a_text)>;
    static constexpr std::size_t Capacity = 256;
    static constexpr std::string_view LINE_PREFIX{"analytics"};

    AnalyticsClient() = default;
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // The process-wide client the app's analytics gateway talks to.
    [[nodiscard]] static AnalyticsClient& Shared();

    // Tracking
    void SetTrackingId(std::string a_trackingId) { m_trackingId = std::move(a_trackingId); }
    [[nodiscard]] const std::string& TrackingId() const noexcept { return m_trackingId; }
    // Starts tracking under the identifier set; without one it is refused with a warning.
    void StartTracking();
    [[nodiscard]] bool IsTracking() const noexcept { return m_tracking; }

    // Hits
    void Send(AnalyticsHit a_hit);

    // Recording and printing
    void SetSink(Sink a_sink) { m_sink = std::move(a_sink); }
    // Oldest first.
    [[nodiscard]] const std::deque<AnalyticsHit>& Recorded() const noexcept { return m_recorded; }
    void Clear() noexcept { m_recorded.clear(); }

private:
    void Print(const std::string& a_text) const;

    std::string m_trackingId;
    bool m_tracking{};
    std::deque<AnalyticsHit> m_recorded{};
    Sink m_sink{};
};

} // namespace platform
