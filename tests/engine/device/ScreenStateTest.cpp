/*
 * Checks the settings of a simulated screen: its defaults, how the sides follow the orientation,
 * and which values the setters take. Width and Height describe the screen as it is currently
 * turned, so SetOrientation can swap them. A refused value throws std::invalid_argument and leaves
 * the earlier setting in place.
 */
#include "engine/device/ScreenState.h"

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

TEST(ScreenStateTest, StartsAsAPortraitPhone) {
    const ScreenState screen;
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Height(), 1920);
    EXPECT_EQ(screen.Dpi(), 480.0f);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(screen.SleepTimeout(), ScreenState::SystemSetting);
}

// The two orientations are applied one after the other to a screen that starts at 720 by 1280; the
// width and height are what it must read after the second.
struct TurnCase {
    std::string_view m_name;
    ScreenOrientation m_first;
    ScreenOrientation m_then;
    int m_width{};
    int m_height{};

    friend void PrintTo(const TurnCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ScreenTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(ScreenTurnTest, SwapsTheSidesOnlyBetweenPortraitAndLandscape) {
    ScreenState screen;
    // Set while the screen is still in its default portrait, so 720 is the upright width for every
    // row.
    screen.SetSize(720, 1280);
    screen.SetOrientation(GetParam().m_first);
    screen.SetOrientation(GetParam().m_then);
    EXPECT_EQ(screen.Orientation(), GetParam().m_then);
    EXPECT_EQ(screen.Width(), GetParam().m_width);
    EXPECT_EQ(screen.Height(), GetParam().m_height);
}

// A swap happens just when a turn crosses between the portrait pair and the landscape pair. In
// BackToPortrait the first turn gives 1280 by 720 and the second gives 720 by 1280 again, while
// LandscapeToLandscape swaps once, on the first turn.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenTurnTest,
    testing::Values(TurnCase{"StayPortrait", ScreenOrientation::Portrait, ScreenOrientation::Portrait, 720, 1280},
                    TurnCase{"UpsideDown", ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown, 720,
                             1280},
                    TurnCase{"ToLandscape", ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft, 1280, 720},
                    TurnCase{"LandscapeToLandscape", ScreenOrientation::LandscapeLeft,
                             ScreenOrientation::LandscapeRight, 1280, 720},
                    TurnCase{"BackToPortrait", ScreenOrientation::LandscapeRight, ScreenOrientation::PortraitUpsideDown,
                             720, 1280}),
    kRowName);

TEST(ScreenStateTest, RefusesWhatNoScreenHasAndKeepsItsSettings) {
    ScreenState screen;
    EXPECT_THROW(screen.SetSize(0, 100), std::invalid_argument);
    EXPECT_THROW(screen.SetSize(100, -1), std::invalid_argument);
    EXPECT_THROW(screen.SetDpi(-1.0f), std::invalid_argument);
    // NaN compares false with every number, so a check that looks only for values below zero would
    // let it through.
    EXPECT_THROW(screen.SetDpi(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(screen.SetSleepTimeout(0), std::invalid_argument);
    EXPECT_THROW(screen.SetSleepTimeout(-3), std::invalid_argument);
    // The size, density and timeout still read their defaults, so none of the refused calls stored
    // its value before throwing.
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Dpi(), 480.0f);
    EXPECT_EQ(screen.SleepTimeout(), ScreenState::SystemSetting);
}

TEST(ScreenStateTest, TakesUnknownDensityAndEverySleepSetting) {
    ScreenState screen;
    // Zero is a legal density, meaning unknown, although zero is refused as a side length and as a
    // sleep timeout.
    screen.SetDpi(0.0f);
    EXPECT_EQ(screen.Dpi(), 0.0f);
    screen.SetSleepTimeout(ScreenState::NeverSleep);
    EXPECT_EQ(screen.SleepTimeout(), ScreenState::NeverSleep);
    screen.SetSleepTimeout(30);
    EXPECT_EQ(screen.SleepTimeout(), 30);
}

} // namespace
} // namespace engine
