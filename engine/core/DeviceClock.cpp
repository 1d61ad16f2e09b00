#include "engine/core/DeviceClock.h"

#include <algorithm>
#include <optional>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct FixedNow {
    DeviceClock::TimePoint m_at;
    double m_unscaledAtSet{};
};

std::optional<FixedNow> s_fixed{};

double CurrentUnscaledTime() {
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr ? runtime->GetClock().UnscaledTime() : 0.0;
}

} // namespace

DeviceClock::TimePoint DeviceClock::UtcNow() {
    if (!s_fixed) return std::chrono::system_clock::now();
    // Measured from the runtime's unscaled time at Set; a runtime made after Set starts again at Set.
    const double elapsed = std::max(0.0, CurrentUnscaledTime() - s_fixed->m_unscaledAtSet);
    // Near the clock's end it stops there instead of wrapping round to 1677.
    const std::chrono::duration<double> left = TimePoint::max() - s_fixed->m_at;
    if (elapsed >= left.count()) return TimePoint::max();
    return s_fixed->m_at +
           std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed));
}

std::int64_t DeviceClock::UtcNowUnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

DeviceClock::TimePoint DeviceClock::FromUnixMilliseconds(std::int64_t a_milliseconds) {
    // Dates come from the server too: one beyond what the clock holds is held at its end, never wrapped.
    constexpr std::int64_t latest =
        std::chrono::floor<std::chrono::milliseconds>(TimePoint::max().time_since_epoch()).count();
    constexpr std::int64_t earliest =
        std::chrono::ceil<std::chrono::milliseconds>(TimePoint::min().time_since_epoch()).count();
    const std::int64_t held = std::clamp(a_milliseconds, earliest, latest);
    return TimePoint(std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds(held)));
}

void DeviceClock::Set(TimePoint a_now) {
    s_fixed = FixedNow{a_now, CurrentUnscaledTime()};
}

void DeviceClock::Reset() {
    s_fixed.reset();
}

DeviceClock::Override::~Override() {
    if (m_set) DeviceClock::Reset();
}

void DeviceClock::Override::Set(TimePoint a_now) {
    DeviceClock::Set(a_now);
    m_set = true;
}

} // namespace engine
