/*
 * Drives the reconnection overlay through short sequences of calls and checks the end state three
 * ways: the overlay's own answer, its "Loading" child and the analytics lines sent. Each test
 * makes a fresh overlay, so a row's sequence always starts from hidden. Only the final state is
 * compared, not the steps between.
 */
#include "frame/ui/WaitingForConnectionUIComponent.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

constexpr std::string_view OVERLAY_TEMPLATE{"Presentation/Monocomponent/WaitingForConnectionUIComponent"};
// Compared with the recorded line as a whole, so a change to the category, action, value or layout
// fails the rows that count hits.
const std::string RECONNECTING_HIT{R"(analytics: event category="Reconnecting" action="PantallaReconectando" value=0)"};

enum class OverlayOperation { Hide, LostConnection, Reconnecting };

struct OverlayCase {
    std::string_view m_name;
    std::vector<OverlayOperation> m_operations;
    bool m_shown;
    std::size_t m_reconnectingHits;
};

class WaitingForConnectionTest : public test::PanelScene, public testing::WithParamInterface<OverlayCase> {
protected:
    // Instantiated without a parent and returned before any further frame is run, so the tests see
    // the overlay's state straight after creation.
    WaitingForConnectionUIComponent& NewOverlay() {
        engine::SceneObject& object = engine::Instantiate(*LoadTemplate(OVERLAY_TEMPLATE));
        return *object.GetComponent<WaitingForConnectionUIComponent>();
    }

    test::InstalledAnalytics m_analytics;
};

// A plain TEST_F on the parameterised fixture: it runs once, without a row, and so must not call
// GetParam.
TEST_F(WaitingForConnectionTest, StartsHidden) {
    WaitingForConnectionUIComponent& overlay = NewOverlay();
    EXPECT_FALSE(overlay.Active());
    EXPECT_FALSE(FindIn(overlay.Object(), "Loading").ActiveSelf());
}

TEST_P(WaitingForConnectionTest, ShowsAndHidesItsLoadingObject) {
    const OverlayCase& row = GetParam();
    WaitingForConnectionUIComponent& overlay = NewOverlay();
    for (const OverlayOperation operation : row.m_operations) {
        switch (operation) {
        case OverlayOperation::Hide:
            overlay.Hide();
            break;
        case OverlayOperation::LostConnection:
            overlay.LostConnection();
            break;
        case OverlayOperation::Reconnecting:
            overlay.Reconnecting();
            break;
        }
    }

    EXPECT_EQ(overlay.Active(), row.m_shown);
    EXPECT_EQ(FindIn(overlay.Object(), "Loading").ActiveSelf(), row.m_shown);
    // Builds the expected list by repeating the hit, so a count of 0 expects an empty list and
    // rules out other events as well. For Reconnecting then LostConnection the list holds one
    // line.
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>(row.m_reconnectingHits, RECONNECTING_HIT));
}

using enum OverlayOperation;
// Reconnecting reports on every call, even when the overlay is already shown: two calls give two
// hits. LostConnection and Hide add none.
INSTANTIATE_TEST_SUITE_P(
    States, WaitingForConnectionTest,
    testing::Values(OverlayCase{"LostShowsWithoutAnalytics", {LostConnection}, true, 0},
                    OverlayCase{"ReconnectingShowsAndReports", {Reconnecting}, true, 1},
                    OverlayCase{"EachReconnectingReports", {Reconnecting, Reconnecting}, true, 2},
                    OverlayCase{"HideAfterLost", {LostConnection, Hide}, false, 0},
                    OverlayCase{"HideWhenHiddenChangesNothing", {Hide, Hide}, false, 0},
                    OverlayCase{"LostAfterReconnectingStaysShown", {Reconnecting, LostConnection}, true, 1},
                    OverlayCase{"ShownAgainAfterHide", {LostConnection, Hide, Reconnecting}, true, 1}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
