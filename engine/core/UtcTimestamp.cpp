/*
 * Converts between fixed-width UTC text and the device clock's time points. Parsing checks the
 * length first, because the helpers index the text without bounds checks of their own; separators,
 * digits and ranges follow. The date is assembled in milliseconds and converted to the clock's
 * finer unit only once it is known to fit. Formatting splits a time point into a day and the time
 * within it.
 */
#include "engine/core/UtcTimestamp.h"

#include <chrono>
#include <cstdio>

namespace engine {
namespace {

using namespace std::chrono;

constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 9999;
// The clock counts nanoseconds in 64 bits, which ends in April 2262; later dates would wrap.
constexpr sys_time<milliseconds> LATEST = floor<milliseconds>(DeviceClock::TimePoint::max());

// The digits at [a_at, a_at + a_count) as a number; nothing when one of them is not a digit.
std::optional<int> Digits(std::string_view a_text, std::size_t a_at, std::size_t a_count) {
    // Callers ask for at most four digits, so the value cannot overflow an int.
    int value = 0;
    for (std::size_t index = a_at; index < a_at + a_count; ++index) {
        const char digit = a_text[index];
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

bool SeparatorsMatch(std::string_view a_text) {
    return a_text[4] == '-' && a_text[7] == '-' && a_text[10] == 'T' && a_text[13] == ':' && a_text[16] == ':';
}

} // namespace

std::optional<DeviceClock::TimePoint> ParseUtcTimestamp(std::string_view a_text) {
    constexpr std::size_t PLAIN_LENGTH = 20;  // 2026-12-27T22:30:00Z
    constexpr std::size_t MILLIS_LENGTH = 24; // 2026-12-27T22:30:00.250Z
    if (a_text.size() != PLAIN_LENGTH && a_text.size() != MILLIS_LENGTH) return std::nullopt;
    if (!SeparatorsMatch(a_text) || a_text.back() != 'Z') return std::nullopt;
    const std::optional<int> yearNumber = Digits(a_text, 0, 4);
    const std::optional<int> monthNumber = Digits(a_text, 5, 2);
    const std::optional<int> dayNumber = Digits(a_text, 8, 2);
    const std::optional<int> hour = Digits(a_text, 11, 2);
    const std::optional<int> minute = Digits(a_text, 14, 2);
    const std::optional<int> second = Digits(a_text, 17, 2);
    if (!yearNumber || !monthNumber || !dayNumber || !hour || !minute || !second) return std::nullopt;
    int milliseconds = 0;
    if (a_text.size() == MILLIS_LENGTH) {
        // The longer form needs a point at index 19, where the shorter one has its Z; a Z there is
        // refused.
        const std::optional<int> fraction = a_text[19] == '.' ? Digits(a_text, 20, 3) : std::nullopt;
        if (!fraction) return std::nullopt;
        milliseconds = *fraction;
    }
    // Month and day are left to date.ok() below, which knows month lengths and leap years.
    if (*yearNumber < FIRST_YEAR || *yearNumber > LAST_YEAR || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const year_month_day date{year{*yearNumber}, month{static_cast<unsigned>(*monthNumber)},
                              day{static_cast<unsigned>(*dayNumber)}};
    // 2023-02-29 passes the digit checks and stops here, while 2024-02-29 goes on.
    if (!date.ok()) return std::nullopt;
    // The local int hides the duration type of the same name, hence the full qualification.
    const sys_time<std::chrono::milliseconds> at =
        sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second} + std::chrono::milliseconds{milliseconds};
    // This has to come before the cast, which multiplies the count by a million and would overflow
    // for a year such as 9999.
    if (at > LATEST) return std::nullopt;
    return time_point_cast<DeviceClock::TimePoint::duration>(at);
}

std::string FormatUtcTimestamp(DeviceClock::TimePoint a_at) {
    // Floor rounds towards the past, so times before 1970 keep a non-negative time of day: one
    // millisecond before the epoch prints as 1969-12-31T23:59:59.999Z.
    const auto atMilliseconds = floor<milliseconds>(a_at);
    const sys_days dayStart = floor<days>(atMilliseconds);
    const year_month_day date{dayStart};
    const hh_mm_ss<milliseconds> time{atMilliseconds - dayStart};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return text;
}

} // namespace engine
