/*
 * Checks the reading of taps per second and the sound pitch derived from it. Run plays frames at
 * 30 per second, adds a tap every few frames if asked, and updates the detector once a frame. The
 * pitch table needs no runtime and calls BoosterView directly.
 */
#include "tapgame/games/TapSpeedDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/EngineRuntimeFixture.h"
#include "tapgame/games/BoosterView.h"

namespace tapgame {
namespace {

constexpr double FRAME = 1.0 / 30.0;

class TapSpeedDetectorTest : public tests::EngineRuntimeFixture {
protected:
    // Frames of a_seconds, tapping every a_tapEvery frames when given.
    void Run(double a_seconds, int a_tapEvery = 0) {
        // Rounds to the nearest frame, since a plain cast could lose one when the division falls
        // just short.
        const int frames = static_cast<int>(std::lround(a_seconds / FRAME));
        for (int frame = 1; frame <= frames; ++frame) {
            m_runtime.Step(FRAME);
            // The tap is added before the update, so it counts in the same frame.
            if (a_tapEvery > 0 && frame % a_tapEvery == 0) m_speed.AddEntry();
            m_speed.Update();
        }
    }

    TapSpeedDetector m_speed;
};

TEST_F(TapSpeedDetectorTest, ASteadyRhythmReadsAboutItsTapsPerSecond) {
    // A tap every third frame at 30 frames a second is 10 taps a second.
    Run(3.0, 3);
    EXPECT_NEAR(m_speed.TapsPerSecond(), 10.0f, 1.5f);
}

// The first tap after a pause is as old as the frame: the span is a frame's time, not zero.
TEST_F(TapSpeedDetectorTest, TheFirstTapAfterAPauseReadsHighButFinite) {
    Run(2.0);
    m_runtime.Step(FRAME);
    m_speed.AddEntry();
    m_speed.Update();
    EXPECT_TRUE(std::isfinite(m_speed.TapsPerSecond()));
    // One tap over a span of 1/30 s reads 30.
    EXPECT_NEAR(m_speed.TapsPerSecond(), 30.0f, 0.1f);
    Run(0.5);
    EXPECT_NEAR(m_speed.TapsPerSecond(), 2.0f, 0.1f) << "one tap half a second old";
}

TEST_F(TapSpeedDetectorTest, ATapCountsForOneSecondThenTheReadingIsZero) {
    Run(1.0, 3);
    ASSERT_GT(m_speed.TapsPerSecond(), 0.0f);
    Run(1.1);
    EXPECT_EQ(m_speed.TapsPerSecond(), 0.0f);
    // Old taps are removed from the list, not just left out of the reading.
    EXPECT_EQ(m_speed.EntryCount(), 0u);
}

struct PitchCase {
    const char* m_name;
    float m_speed;
    float m_pitch;
};

class TapPitchTest : public testing::TestWithParam<PitchCase> {};

TEST_P(TapPitchTest, RisesWithTheTapSpeedUpToTheAudioLimit) {
    EXPECT_FLOAT_EQ(BoosterView::TapPitch(GetParam().m_speed), GetParam().m_pitch);
}

// The rows follow 1 + speed / 20, so 10 gives 1.5 and 30 gives 2.5. The pitch reaches 3 at a speed
// of 40 and stays there, even for an infinite speed. The row names become test names, so they must
// be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Table, TapPitchTest,
                         testing::Values(PitchCase{"Still", 0.0f, 1.0f}, PitchCase{"TenPerSecond", 10.0f, 1.5f},
                                         PitchCase{"Fast", 30.0f, 2.5f}, PitchCase{"AtTheLimit", 40.0f, 3.0f},
                                         PitchCase{"Unbounded", std::numeric_limits<float>::infinity(), 3.0f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tapgame
