/*
 * Implements the calendar value as one count of 100-nanosecond ticks since 0001-01-01 00:00.
 * Factories and arithmetic check the range before constructing, so the field readers can divide a
 * count known to lie in 0..MaxTicks. Zone conversions ask ICU for the offset at the moment
 * concerned, shift the count and clamp it instead of throwing. The kind is only a mark: it decides
 * how a conversion reads the value, never what the fields return.
 */
#include "frame/utils/DateTime.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/timezone.h>

#include "frame/utils/RegionalSettings.h"

namespace frame {
namespace {

using namespace std::chrono;

constexpr std::int64_t s_ticksPerSecond{10'000'000};
constexpr std::int64_t s_ticksPerDay{86'400 * s_ticksPerSecond};
// The day of tick 0; day counts in both directions are measured from it.
constexpr sys_days s_firstDay{year{1} / January / 1};

[[noreturn]] void ThrowOutOfRange(const std::string& a_what) {
    throw std::out_of_range("DateTime: " + a_what + " lies outside 0001-01-01 to 9999-12-31.");
}

// Whole days since the first day, converted by the chrono calendar. The division rounds down
// because ticks are never negative: UnixEpochTicks gives 719162 days, which is 1970-01-01.
year_month_day CalendarDate(std::int64_t a_ticks) {
    return year_month_day{s_firstDay + days{a_ticks / s_ticksPerDay}};
}

std::int64_t TickOfDay(std::int64_t a_ticks) {
    return a_ticks % s_ticksPerDay;
}

// The zone's offset from UTC, in ticks, at a moment given either as a UTC reading or as a local one.
std::int64_t ZoneOffsetTicks(std::int64_t a_ticks, bool a_readingIsLocal) {
    const std::unique_ptr<icu::TimeZone> zone = RegionalSettings::TimeZone();
    // ICU counts moments in milliseconds from 1970 as a double, so the epoch is taken off first;
    // earlier dates become negative.
    const UDate moment = static_cast<double>(a_ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
    int32_t rawOffset = 0;
    int32_t dstOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(moment, a_readingIsLocal, rawOffset, dstOffset, status);
    // Without an offset from ICU the conversion goes on as if the zone were UTC.
    if (U_FAILURE(status)) return 0;
    // Both parts are in milliseconds and must be added: one hour of standard offset plus one of
    // daylight saving gives 7,200,000 ms, or 72,000,000,000 ticks.
    return (static_cast<std::int64_t>(rawOffset) + dstOffset) * DateTime::TicksPerMillisecond;
}

std::int64_t ClampToRange(std::int64_t a_ticks) {
    return std::clamp<std::int64_t>(a_ticks, 0, DateTime::MaxTicks);
}

} // namespace

DateTime DateTime::FromTicks(std::int64_t a_ticks, DateTimeKind a_kind) {
    if (a_ticks < 0 || a_ticks > MaxTicks) ThrowOutOfRange(std::to_string(a_ticks) + " ticks");
    return DateTime(a_ticks, a_kind);
}

DateTime DateTime::FromCalendar(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second,
                                int a_millisecond, DateTimeKind a_kind) {
    const year_month_day date{year{a_year}, month{static_cast<unsigned>(a_month)}, day{static_cast<unsigned>(a_day)}};
    const bool timeValid = a_hour >= 0 && a_hour < 24 && a_minute >= 0 && a_minute < 60 && a_second >= 0 &&
                           a_second < 60 && a_millisecond >= 0 && a_millisecond < 1000;
    if (a_year < 1 || a_year > 9999 || a_month < 1 || a_day < 1 || !date.ok() || !timeValid)
        throw std::out_of_range("DateTime: " + std::to_string(a_year) + "-" + std::to_string(a_month) + "-" +
                                std::to_string(a_day) + " " + std::to_string(a_hour) + ":" + std::to_string(a_minute) +
                                ":" + std::to_string(a_second) + "." + std::to_string(a_millisecond) +
                                " is not a calendar date and time.");
    const std::int64_t dayCount = (sys_days{date} - s_firstDay).count();
    // The 60LL makes the whole product 64-bit; a day's ticks would not fit in an int. For 9:05
    // this is 545 minutes, 32,700 seconds, 327,000,000,000 ticks.
    const std::int64_t timeOfDay = ((a_hour * 60LL + a_minute) * 60 + a_second) * s_ticksPerSecond +
                                   static_cast<std::int64_t>(a_millisecond) * TicksPerMillisecond;
    return DateTime(dayCount * s_ticksPerDay + timeOfDay, a_kind);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(m_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).day()));
}
int DateTime::Hour() const noexcept {
    return static_cast<int>(TickOfDay(m_ticks) / (3600 * s_ticksPerSecond));
}
int DateTime::Minute() const noexcept {
    // Minutes since midnight, less the full hours: at 9:05 that is 545 % 60 = 5. Second and
    // Millisecond work the same way.
    return static_cast<int>(TickOfDay(m_ticks) / (60 * s_ticksPerSecond) % 60);
}
int DateTime::Second() const noexcept {
    return static_cast<int>(TickOfDay(m_ticks) / s_ticksPerSecond % 60);
}
int DateTime::Millisecond() const noexcept {
    return static_cast<int>(TickOfDay(m_ticks) / TicksPerMillisecond % 1000);
}

DateTime DateTime::AddTicks(std::int64_t a_ticks) const {
    // Compares the amount with the room left at each end, so the sum is formed only when it cannot
    // overflow. A value of 10 ticks accepts -10 and refuses -11.
    if (a_ticks > MaxTicks - m_ticks || a_ticks < -m_ticks)
        ThrowOutOfRange("adding " + std::to_string(a_ticks) + " ticks to " + std::to_string(m_ticks) + " ticks");
    return DateTime(m_ticks + a_ticks, m_kind);
}

DateTime DateTime::AddMilliseconds(double a_milliseconds) const {
    // 1.5 ms becomes 15,000 ticks; half a tick rounds away from zero.
    const double ticks = std::round(a_milliseconds * TicksPerMillisecond);
    // The bounds test runs on doubles, before the conversion, which would be undefined out of range.
    if (!std::isfinite(ticks) || ticks > static_cast<double>(MaxTicks - m_ticks) ||
        ticks < -static_cast<double>(m_ticks))
        ThrowOutOfRange("adding " + std::to_string(a_milliseconds) + " ms");
    // AddTicks repeats the test on exact integers, since a double this large may have rounded the
    // bound above.
    return AddTicks(static_cast<std::int64_t>(ticks));
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    // The offset is looked up for a local reading and subtracted: 10:00 in a zone two hours ahead
    // becomes 08:00 UTC. Clamping matters within hours of either end, where the shift could leave
    // the range and the round trip is then lost.
    return DateTime(ClampToRange(m_ticks - ZoneOffsetTicks(m_ticks, true)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    // The reverse shift: the offset is looked up for a UTC reading and added. DateNormalToString
    // depends on unmarked values taking this path.
    return DateTime(ClampToRange(m_ticks + ZoneOffsetTicks(m_ticks, false)), DateTimeKind::Local);
}

} // namespace frame
