/*
 * Checks the density rule for the drag threshold as plain arithmetic, then once through a
 * component that applies it to a live event system.
 */
#include "frame/device/CorrectDragThreshHold.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/DeviceRuntimeFixture.h"

namespace frame {
namespace {

struct ThresholdCase {
    std::string_view m_name;
    int m_threshold;
    float m_dpi;
    int m_expected;
};

class ScaledThresholdTest : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ScaledThresholdTest, FollowsTheDensityAndNeverShrinks) {
    EXPECT_EQ(CorrectDragThreshHold::ScaledThreshold(GetParam().m_threshold, GetParam().m_dpi), GetParam().m_expected);
}

// The rule is threshold times density over 160, but not below the threshold: 480 gives 10 x 3 = 30
// and 400 gives 10 x 2.5 = 25. At 120 it would be 7.5, so 10 stays. Zero and NaN also keep 10.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaledThresholdTest,
    testing::Values(ThresholdCase{"ReferenceDensityKeepsIt", 10, 160.0f, 10},
                    ThresholdCase{"TripleDensityTriplesIt", 10, 480.0f, 30},
                    ThresholdCase{"FourHundredDpi", 10, 400.0f, 25}, ThresholdCase{"LowDensityKeepsIt", 10, 120.0f, 10},
                    ThresholdCase{"NoDensityKeepsIt", 10, 0.0f, 10},
                    ThresholdCase{"UnreadableDensityKeepsIt", 10, std::numeric_limits<float>::quiet_NaN(), 10}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

class CorrectDragThreshHoldTest : public tests::DeviceRuntimeFixture {};

TEST_F(CorrectDragThreshHoldTest, ScalesTheEventSystemsThresholdWhenItFirstRuns) {
    // The density is set before the first step, since the component scales in its first run only.
    m_device.Screen().SetDpi(400.0f);
    engine::ui::EventSystem& events = engine::CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    events.SetPixelDragThreshold(10);
    engine::CreateObject("Scaler").AddComponent<CorrectDragThreshHold>();
    m_runtime.Step();
    EXPECT_EQ(events.PixelDragThreshold(), 25);
    // A second scaling would turn 25 into about 62.
    m_runtime.Step();
    EXPECT_EQ(events.PixelDragThreshold(), 25) << "only the first run scales it";
}

} // namespace
} // namespace frame
