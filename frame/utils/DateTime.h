#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace frame {

// What a date-time value's wall-clock reading means: coordinated universal time, the device's local
// time (RegionalSettings::TimeZone), or nothing said.
enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time from 0001-01-01 to 9999-12-31 with 100-nanosecond resolution and a zone mark,
// as the game's records and screens use it.
//
//   const DateTime birthday = DateTime::FromCalendar(1990, 5, 17);
//   const DateTime utc = birthday.ToUniversalTime();    // the reading taken as local time
//   const auto age = DateTime::FromCalendar(2020, 5, 17) - birthday;
//
// A plain copyable value. Converting to UTC leaves a UTC value unchanged and reads a local or unmarked
// value as local time; converting to local time leaves a local value unchanged and reads a UTC or
// unmarked value as UTC. Conversions that would leave the range stop at its ends. Subtraction ignores
// the marks. Equality compares the reading and the mark.
class DateTime {
public:
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t TicksPerMillisecond{10'000};
    static constexpr std::int64_t MaxTicks{3'155'378'975'999'999'999};     // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks{621'355'968'000'000'000}; // 1970-01-01 00:00

    // Construction
    // The zero date-time value: 0001-01-01 00:00, unmarked.
    constexpr DateTime() = default;
    // Throw std::out_of_range for a reading outside the range or a calendar field that does not exist.
    [[nodiscard]] static DateTime FromTicks(std::int64_t a_ticks, DateTimeKind a_kind = DateTimeKind::Unspecified);
    [[nodiscard]] static DateTime FromCalendar(int a_year, int a_month, int a_day, int a_hour = 0, int a_minute = 0,
                                               int a_second = 0, int a_millisecond = 0,
                                               DateTimeKind a_kind = DateTimeKind::Unspecified);
    [[nodiscard]] static constexpr DateTime UnixEpoch(DateTimeKind a_kind = DateTimeKind::Unspecified) noexcept {
        return DateTime(UnixEpochTicks, a_kind);
    }

    // Reading
    [[nodiscard]] constexpr std::int64_t Ticks() const noexcept { return m_ticks; }
    [[nodiscard]] constexpr DateTimeKind Kind() const noexcept { return m_kind; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const noexcept;
    [[nodiscard]] int Minute() const noexcept;
    [[nodiscard]] int Second() const noexcept;
    [[nodiscard]] int Millisecond() const noexcept;

    // Arithmetic; the mark is kept. Throw std::out_of_range when the result leaves the range.
    [[nodiscard]] DateTime AddTicks(std::int64_t a_ticks) const;
    // Rounded to the nearest tick; a NaN or infinite amount is out of range too.
    [[nodiscard]] DateTime AddMilliseconds(double a_milliseconds) const;
    [[nodiscard]] constexpr TickDuration operator-(const DateTime& a_other) const noexcept {
        return TickDuration(m_ticks - a_other.m_ticks);
    }

    // Time zones
    [[nodiscard]] DateTime ToUniversalTime() const;
    [[nodiscard]] DateTime ToLocalTime() const;

    bool operator==(const DateTime&) const = default;

private:
    constexpr DateTime(std::int64_t a_ticks, DateTimeKind a_kind) noexcept : m_ticks(a_ticks), m_kind(a_kind) {}

    std::int64_t m_ticks{};
    DateTimeKind m_kind{DateTimeKind::Unspecified};
};

} // namespace frame
