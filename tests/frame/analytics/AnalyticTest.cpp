/*
 * Sends events and screen views through the static entry points and checks what comes out at the
 * far end. With InstalledAnalytics the output is the lines the client prints; with a gateway that
 * throws, or with no manager at all, it is the log. The manager is shared by the whole process, so
 * each test that swaps it puts the previous one back. The failure tests hold one rule in common:
 * an analytics error ends as a log entry and does not reach the caller.
 */
#include "frame/analytics/Analytic.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/gateways/IAnalyticsGateway.h"
#include "engine/core/Log.h"
#include "frame/analytics/AnalyticManager.h"
#include "frame/analytics/MyAnalytics.h"
#include "tests/frame/analytics/InstalledAnalytics.h"

namespace frame {
namespace {

TEST(AnalyticTest, EachSendCarriesItsOwnLabelAndValue) {
    test::InstalledAnalytics analytics;
    // This is a reference to the table's own entry, so both sends below go through the same object
    // and a label kept from the first one would show in the second.
    Analytic& deviceModel = MyAnalytics::Home()[HomeAction::DeviceModel];

    deviceModel.Send("Pixel 7");
    deviceModel.Send();
    // An explicit value of 0 prints the same "value=0" as the sends above that pass no value.
    MyAnalytics::Registration()[RegistrationAction::RegisterComplete].Send("9-10h", 0);

    EXPECT_EQ(analytics.Lines(),
              (std::vector<std::string>{
                  "analytics: event category=\"Home\" action=\"ModeloDispositivo\" label=\"Pixel 7\" value=0",
                  "analytics: event category=\"Home\" action=\"ModeloDispositivo\" value=0",
                  "analytics: event category=\"Register\" action=\"Register Complete\" label=\"9-10h\" value=0",
              }));
    // The entry still has no label after a labelled send: the label belongs to the call and is not
    // stored in the shared entry.
    EXPECT_EQ(deviceModel.Label(), std::nullopt);
}

// Both calls throw, so events and screen views can each be driven into their error path.
class FailingGateway final : public backend::IAnalyticsGateway {
public:
    void EventTracking(const std::string&, const std::string&, const std::optional<std::string>&,
                       std::int32_t) override {
        throw std::runtime_error("analytics service unreachable");
    }
    void ScreenName(const std::string&) override { throw std::runtime_error("analytics service unreachable"); }
};

// ReplaceInstance hands back the manager it displaces, and the fixture owns it until the
// destructor reinstalls it. m_log is declared after m_previous, so capturing starts once the
// failing manager is in place.
class FailingAnalyticsTest : public testing::Test {
protected:
    FailingAnalyticsTest()
        : m_previous(
              AnalyticManager::ReplaceInstance(std::make_unique<AnalyticManager>(std::make_unique<FailingGateway>()))) {
    }
    ~FailingAnalyticsTest() override { AnalyticManager::ReplaceInstance(std::move(m_previous)); }

    std::unique_ptr<IAnalyticsManager> m_previous;
    engine::LogCapture m_log;
};

TEST_F(FailingAnalyticsTest, AFailingEventIsLoggedAndNeverReachesTheSender) {
    EXPECT_NO_THROW(MyAnalytics::Torneo()[TorneoAction::EndGame].Send());

    // An ASSERT, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(m_log.Entries().size(), 1u);
    EXPECT_EQ(m_log.Entries()[0].m_level, engine::LogLevel::Error);
    // The log names the event by its wire texts: the enum value EndGame appears as FinJuego.
    EXPECT_TRUE(m_log.Contains("the event Torneo/FinJuego was not sent (analytics service unreachable)"));
}

TEST_F(FailingAnalyticsTest, AFailingScreenViewIsLoggedAndNeverReachesTheNavigator) {
    EXPECT_NO_THROW(AnalyticManager::ReportScreenView("Ranking"));

    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error,
                               "the screen view Ranking was not sent (analytics service unreachable)"));
}

TEST(AnalyticManagerTest, AManagerThatCannotBeBuiltIsLoggedAndNeverReachesTheSender) {
    // Building the default manager reads the active scene, and no runtime is current here.
    auto previous = AnalyticManager::ReplaceInstance(nullptr);
    // Capturing starts after the swap, so the count below covers the two reports alone.
    engine::LogCapture log;

    EXPECT_NO_THROW(MyAnalytics::Login()[LoginAction::ErrorLogin].Send());
    EXPECT_NO_THROW(AnalyticManager::ReportScreenView("Login"));

    // One entry for each of the two calls: the first failure does not silence the second.
    EXPECT_EQ(log.Entries().size(), 2u);
    // Put back by hand, as there is no fixture here. The checks above are EXPECTs, which let the
    // test run on to this line when they fail.
    AnalyticManager::ReplaceInstance(std::move(previous));
}

TEST(AnalyticManagerTest, ReportsScreenViewsThroughItsGateway) {
    test::InstalledAnalytics analytics;

    AnalyticManager::ReportScreenView("Home");

    EXPECT_EQ(analytics.Lines(), (std::vector<std::string>{"analytics: screen \"Home\""}));
}

} // namespace
} // namespace frame
