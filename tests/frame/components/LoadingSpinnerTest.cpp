/*
 * Drives a live spinner through simulated time and reads back its z angle, which falls as it turns
 * clockwise.
 */
#include "frame/components/LoadingSpinner.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class LoadingSpinnerTest : public test::FrameComponentsFixture {
protected:
    [[nodiscard]] float Turn() const { return m_spinner.GetTransform().LocalEulerAngles().z; }

    engine::SceneObject& m_spinner{
        Live(R"({"transform": {"type": "RectTransform"}, "components": [{"type": "LoadingSpinner"}]})")};
};

TEST_F(LoadingSpinnerTest, TurnsClockwiseOnceASecondOnTheScaledClock) {
    // A quarter of a second is a quarter turn, so 0 - 90 degrees reads back as 270.
    m_runtime.AdvanceSeconds(0.25);
    EXPECT_NEAR(Turn(), 270.0f, 0.5f);

    engine::Time::SetTimeScale(0.0f);
    // On unscaled time this half second would add 180 degrees and fail the check below.
    m_runtime.AdvanceSeconds(0.5);
    engine::Time::SetTimeScale(1.0f);

    EXPECT_NEAR(Turn(), 270.0f, 0.5f);
}

TEST_F(LoadingSpinnerTest, StartsUprightEachTimeItIsShown) {
    // Leaves it about 108 degrees into a turn, so upright below needs a reset.
    m_runtime.AdvanceSeconds(0.3);
    m_spinner.SetActive(false);

    m_spinner.SetActive(true);

    EXPECT_NEAR(Turn(), 0.0f, 0.01f);
}

} // namespace
} // namespace frame
