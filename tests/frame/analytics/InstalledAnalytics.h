#pragma once
// Test helper: an analytics manager over a gateway to a client of the test's own, installed as the
// app's instance for the length of a test. The client's printed lines are collected.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/gateways/AnalyticsGateway.h"
#include "frame/analytics/AnalyticManager.h"
#include "platform/analytics/AnalyticsClient.h"

namespace frame::test {

class InstalledAnalytics {
public:
    InstalledAnalytics() {
        m_client.SetSink([this](std::string_view a_text) {
            m_lines.push_back(std::string(platform::AnalyticsClient::LINE_PREFIX) + ": " + std::string(a_text));
        });
        m_previous = AnalyticManager::ReplaceInstance(
            std::make_unique<AnalyticManager>(std::make_unique<backend::AnalyticsGateway>(m_client, "PIMBO-TEST")));
        m_lines.clear();
    }
    ~InstalledAnalytics() { AnalyticManager::ReplaceInstance(std::move(m_previous)); }
    InstalledAnalytics(const InstalledAnalytics&) = delete;
    InstalledAnalytics& operator=(const InstalledAnalytics&) = delete;

    [[nodiscard]] platform::AnalyticsClient& Client() { return m_client; }
    // The printed lines since installation, tracking start excluded.
    [[nodiscard]] const std::vector<std::string>& Lines() const { return m_lines; }

private:
    platform::AnalyticsClient m_client;
    std::vector<std::string> m_lines;
    std::unique_ptr<IAnalyticsManager> m_previous;
};

} // namespace frame::test
