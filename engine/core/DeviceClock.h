#pragma once
// The device's calendar clock (UTC), for code that needs dates: countdowns to a tournament's end,
// the next free life.
//
//   const auto now = DeviceClock::UtcNow();
//   DeviceClock::Set(DeviceClock::FromUnixMilliseconds(1767225600000));   // a test fixes "now"
//   DeviceClock::Reset();                                                 // back to the system clock
//   DeviceClock::Override calendar;  calendar.Set(at);                     // reset again when it ends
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

    // Sets the clock for an owner whose life bounds the setting: when the override ends after a Set, the
    // system clock is back, so a player session that fixed the calendar leaves it fixed for nothing that
    // runs after it in the same process.
    class Override {
    public:
        Override() = default;
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

        void Set(TimePoint a_now);

    private:
        bool m_set{};
    };
};

} // namespace engine
