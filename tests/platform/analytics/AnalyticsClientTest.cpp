/*
 * Checks that the analytics client prints and records hits once tracking runs, and drops them
 * before. Tracking needs an id first and StartTracking second. The fixture's sink collects the
 * printed lines in m_lines, while Recorded() keeps the hits themselves, up to a fixed capacity.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

class AnalyticsClientTest : public testing::Test {
protected:
    AnalyticsClientTest() {
        // The sink receives the text without the prefix, so the prefix is put back here to compare
        // whole lines.
        m_client.SetSink([this](std::string_view a_text) {
            m_lines.push_back(std::string(AnalyticsClient::LINE_PREFIX) + ": " + std::string(a_text));
        });
    }

    AnalyticsClient m_client;
    std::vector<std::string> m_lines;
};

TEST_F(AnalyticsClientTest, PrintsTheTrackingStartAndEveryHit) {
    m_client.SetTrackingId("PIMBO-ANALYTICS-TESTING");
    m_client.StartTracking();

    m_client.Send(AnalyticsHit::Event("Home", "ModeloDispositivo", "Pixel", 0));
    // A missing label or value is left out of the line, whereas the value 0 above is printed.
    m_client.Send(AnalyticsHit::Event("Torneo", "FinJuego", std::nullopt, std::nullopt));
    m_client.Send(AnalyticsHit::ScreenView("Home"));

    EXPECT_EQ(m_lines, (std::vector<std::string>{
                           "analytics: tracking PIMBO-ANALYTICS-TESTING",
                           "analytics: event category=\"Home\" action=\"ModeloDispositivo\" label=\"Pixel\" value=0",
                           "analytics: event category=\"Torneo\" action=\"FinJuego\"",
                           "analytics: screen \"Home\"",
                       }));
    // The tracking start prints a line but is not a hit, so four lines stand against three
    // records.
    ASSERT_EQ(m_client.Recorded().size(), 3u);
    EXPECT_EQ(m_client.Recorded().back(), AnalyticsHit::ScreenView("Home"));
}

TEST_F(AnalyticsClientTest, DropsHitsUntilTrackingHasStarted) {
    engine::LogCapture log;

    // Without a tracking id the start has no effect, and the hit after it is dropped; the two
    // calls leave two log entries.
    m_client.StartTracking();
    m_client.Send(AnalyticsHit::ScreenView("Home"));

    EXPECT_FALSE(m_client.IsTracking());
    EXPECT_TRUE(m_client.Recorded().empty());
    EXPECT_TRUE(m_lines.empty());
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(AnalyticsClientTest, KeepsOnlyTheLatestHits) {
    m_client.SetTrackingId("PIMBO-ANALYTICS-TESTING");
    m_client.StartTracking();

    // Sends one hit more than fits, so "Screen0" is pushed out and "Screen1" becomes the oldest.
    for (std::size_t index = 0; index <= AnalyticsClient::Capacity; ++index)
        m_client.Send(AnalyticsHit::ScreenView("Screen" + std::to_string(index)));

    EXPECT_EQ(m_client.Recorded().size(), AnalyticsClient::Capacity);
    EXPECT_EQ(m_client.Recorded().front().ScreenName(), "Screen1");
}

} // namespace
} // namespace platform
