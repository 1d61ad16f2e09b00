#pragma once
// The device's calendar clock (UTC), for code that needs dates: countdowns to a tournament's end,
// the next free life.
//
//   const auto now = DeviceClock::UtcNow();
//   DeviceClock::Set(DeviceClock::FromUnixMilliseconds(1767225600000));   // a test fixes "now"
//   DeviceClock::Reset();                                                 // back to the system clock
//
// Once set, the clock moves on with the current runtime's unscaled time, so that a test that runs ten
// seconds of frames sees ten seconds pass. The only place the system clock is read. Main thread only.

#include <chrono>
#include <cstdint>

namespace engine {

class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    [[nodiscard]] static TimePoint UtcNow();
    [[nodiscard]] static std::int64_t UtcNowUnixMilliseconds();
    [[nodiscard]] static TimePoint FromUnixMilliseconds(std::int64_t a_milliseconds);

    static void Set(TimePoint a_now);
    static void Reset();
};

} // namespace engine
