/*
 * Gates analytics hits behind a started tracking state, keeps the recent ones and passes their
 * text to a sink. An identifier must be set before StartTracking, and StartTracking must succeed
 * before Send records anything.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <utility>

#include "engine/core/Log.h"

namespace platform {

AnalyticsClient& AnalyticsClient::Shared() {
    static AnalyticsClient s_client;
    return s_client;
}

void AnalyticsClient::StartTracking() {
    if (m_trackingId.empty()) {
        engine::Log::Warning(
            "AnalyticsClient: StartTracking without a tracking identifier was refused; set one first.");
        return;
    }
    m_tracking = true;
    Print("tracking " + m_trackingId);
}

void AnalyticsClient::Send(AnalyticsHit a_hit) {
    if (!m_tracking) {
        engine::Log::Warning("AnalyticsClient: a hit (" + a_hit.Describe() +
                             ") was dropped because tracking has not started; call StartTracking first.");
        return;
    }
    // Making room first keeps the record at Capacity: the 257th hit pushes out the first.
    if (m_recorded.size() == Capacity) m_recorded.pop_front();
    m_recorded.push_back(std::move(a_hit));
    // Reads the stored hit, since a_hit has been moved from.
    Print(m_recorded.back().Describe());
}

void AnalyticsClient::Print(const std::string& a_text) const {
    // A copy: the sink may replace itself while it runs.
    if (const Sink sink = m_sink) sink(a_text);
}

} // namespace platform
