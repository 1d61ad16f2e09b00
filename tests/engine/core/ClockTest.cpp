/*
 * Feeds frame lengths to Clock and reads back its scaled, unscaled and fixed times. BeginFrame
 * adds time, then BeginFixedStep is called until it returns false, with EndFixedStep closing each
 * step that began.
 */
#include "engine/core/Clock.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ClockTest, AFrameAdvancesScaledAndUnscaledTime) {
    Clock clock;
    clock.SetTimeScale(0.5);

    clock.BeginFrame(0.1);

    EXPECT_EQ(clock.FrameCount(), 1);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.05);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.05);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 0.1);
}

TEST(ClockTest, ALongFrameIsCappedForScaledTimeOnly) {
    Clock clock;

    // The cap applies to the scaled delta, while the unscaled one reports the full 2 s.
    clock.BeginFrame(2.0);

    EXPECT_DOUBLE_EQ(clock.DeltaTime(), Clock::DEFAULT_MAXIMUM_DELTA);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 2.0);
}

TEST(ClockTest, InsideAFixedStepTimeAndDeltaAreTheFixedOnes) {
    Clock clock;
    // 0.05 s holds two fixed steps of 0.02 s and leaves 0.01 s, too little for a third.
    clock.BeginFrame(0.05);

    ASSERT_TRUE(clock.BeginFixedStep());
    EXPECT_TRUE(clock.InFixedStep());
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.02);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.02);
    clock.EndFixedStep();
    ASSERT_TRUE(clock.BeginFixedStep());
    clock.EndFixedStep();

    EXPECT_FALSE(clock.BeginFixedStep());
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.05);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.05);
    EXPECT_DOUBLE_EQ(clock.FixedTime(), 0.04);
}

TEST(ClockTest, FiftyStepsOfAFiftiethMakeOneSecondDespiteRounding) {
    Clock clock;
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        clock.BeginFrame(1.0 / 60.0);
        // Sixty frames of 1/60 s add up to one second only approximately; without some tolerance
        // the last step could be missed and the count be 49.
        while (clock.BeginFixedStep()) {
            ++steps;
            clock.EndFixedStep();
        }
    }
    EXPECT_EQ(steps, 50);
}

TEST(ClockTest, RejectsBadSettings) {
    Clock clock;
    EXPECT_THROW(clock.SetTimeScale(-0.1), std::invalid_argument);
    EXPECT_THROW(clock.SetFixedDeltaTime(0.0), std::invalid_argument);
    EXPECT_THROW(clock.SetMaximumDeltaTime(-1.0), std::invalid_argument);
    EXPECT_THROW(clock.BeginFrame(-0.01), std::invalid_argument);
    // The refused BeginFrame did not count as a frame.
    EXPECT_EQ(clock.FrameCount(), 0);
}

} // namespace
} // namespace engine
