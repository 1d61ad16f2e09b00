#pragma once

#include <cstdint>
#include <string>

namespace frame {

// Timestamps and durations as display texts.
class DateStringRepresentation {
public:
    DateStringRepresentation() = delete;

    // The local date and time of a timestamp (milliseconds since 1970-01-01 UTC): day without a leading
    // zero, the localised month ("Date_Month01" … "Date_Month12"), year, the localised "Date_FormatAt",
    // hour without and minutes with a leading zero, then "h": "5 March 2018 at 9:05h".
    // Throws std::out_of_range beyond year 9999.
    [[nodiscard]] static std::string DateNormalToString(std::int64_t a_time);

    // A duration as minutes:seconds:milliseconds ("1:05:250"), or seconds:milliseconds ("5:40") when the
    // minutes are 0. Whole hours are dropped; the seconds, and the milliseconds, have at least two
    // digits. A negative duration gives each component its own minus sign.
    [[nodiscard]] static std::string ToMins(std::int64_t a_miliseconds);
};

} // namespace frame
