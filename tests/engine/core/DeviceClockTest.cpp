/*
 * Pins down the process-wide device clock: once set, it moves on with the runtime's unscaled time,
 * stops at the ends of its range and returns to the system clock on a reset. The set time is
 * static state, so each test leaves through a fixture that resets it. The override tests check the
 * scoped form, which undoes its own setting and nothing else.
 */
#include "engine/core/DeviceClock.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

class DeviceClockTest : public test::RuntimeFixture {
protected:
    // Runs after a failed test too, and before the base destroys the runtime.
    ~DeviceClockTest() override { DeviceClock::Reset(); }
};

TEST_F(DeviceClockTest, ASetClockMovesOnWithTheRuntimesUnscaledTime) {
    constexpr std::int64_t NEW_YEAR = 1767225600000; // 2026-01-01T00:00:00Z
    // With scaled time frozen, the 1500 ms below can only come from unscaled time.
    m_runtime.GetClock().SetTimeScale(0.0);

    DeviceClock::Set(DeviceClock::FromUnixMilliseconds(NEW_YEAR));
    EXPECT_EQ(DeviceClock::UtcNowUnixMilliseconds(), NEW_YEAR);
    m_runtime.AdvanceSeconds(1.5);

    EXPECT_EQ(DeviceClock::UtcNowUnixMilliseconds(), NEW_YEAR + 1500);
}

TEST_F(DeviceClockTest, DatesBeyondTheClocksRangeAreHeldAtItsEndsInsteadOfWrapping) {
    // INT64_MAX / 1,000,000 rounded down, so any later millisecond count gives the same time
    // point.
    constexpr std::int64_t LATEST = 9223372036854; // 2262-04-11T23:47:16.854Z
    EXPECT_EQ(DeviceClock::FromUnixMilliseconds(INT64_MAX), DeviceClock::FromUnixMilliseconds(LATEST));
    EXPECT_LT(DeviceClock::FromUnixMilliseconds(INT64_MIN), DeviceClock::FromUnixMilliseconds(0));

    DeviceClock::Set(DeviceClock::FromUnixMilliseconds(LATEST));
    m_runtime.AdvanceSeconds(10.0);
    EXPECT_EQ(DeviceClock::UtcNow(), DeviceClock::TimePoint::max());
}

TEST_F(DeviceClockTest, ResetGoesBackToTheSystemClock) {
    DeviceClock::Set(DeviceClock::FromUnixMilliseconds(0));

    DeviceClock::Reset();

    // The bound lies in November 2023, far above the 0 that a clock still set would show.
    EXPECT_GT(DeviceClock::UtcNowUnixMilliseconds(), 1700000000000);
}

TEST_F(DeviceClockTest, AnOverrideThatSetTheClockGivesTheSystemClockBackWhenItEnds) {
    {
        DeviceClock::Override calendar;
        calendar.Set(DeviceClock::FromUnixMilliseconds(0));
        // A second setting must not make the first one the value to go back to.
        calendar.Set(DeviceClock::FromUnixMilliseconds(1000));
        EXPECT_EQ(DeviceClock::UtcNowUnixMilliseconds(), 1000);
    }

    EXPECT_GT(DeviceClock::UtcNowUnixMilliseconds(), 1700000000000);
}

TEST_F(DeviceClockTest, AnOverrideThatNeverSetTheClockLeavesItAlone) {
    DeviceClock::Set(DeviceClock::FromUnixMilliseconds(1000));

    { const DeviceClock::Override unused; }

    EXPECT_EQ(DeviceClock::UtcNowUnixMilliseconds(), 1000);
}

} // namespace
} // namespace engine
