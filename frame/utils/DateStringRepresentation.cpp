/*
 * Turns millisecond counts into display texts. Timestamps go through DateTime, which supplies the
 * range check, the shift to the device's zone and the calendar fields, while the month name and
 * the joining word come from the localisation service. Durations are split by plain integer
 * arithmetic and need neither.
 */
#include "frame/utils/DateStringRepresentation.h"

#include <cstdio>
#include <limits>
#include <stdexcept>

#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/DateTime.h"

namespace frame {
namespace {

// At least two digits, the minus sign in front of them.
std::string TwoDigits(std::int64_t a_value) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%02lld", a_value < 0 ? "-" : "",
                  static_cast<long long>(a_value < 0 ? -a_value : a_value));
    return text;
}

// Pads the month to match the localisation keys: 3 gives "Date_Month03", 12 gives "Date_Month12".
std::string MonthKey(int a_month) {
    return (a_month < 10 ? "Date_Month0" : "Date_Month") + std::to_string(a_month);
}

} // namespace

std::string DateStringRepresentation::DateNormalToString(std::int64_t a_time) {
    // Guards only the multiplication below against overflow. This limit is wider than the
    // calendar; AddTicks throws the same exception type for the timestamps between the two.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / DateTime::TicksPerMillisecond;
    if (a_time > limit || a_time < -limit)
        throw std::out_of_range("DateStringRepresentation: the timestamp " + std::to_string(a_time) +
                                " ms lies outside 0001-01-01 to 9999-12-31.");
    // The sum is unmarked, so the conversion reads it as UTC.
    const DateTime local = DateTime::UnixEpoch().AddTicks(a_time * DateTime::TicksPerMillisecond).ToLocalTime();
    const int minute = local.Minute();
    return std::to_string(local.Day()) + " " + ZVKLocalizationService::GetTextByKey(MonthKey(local.Month())) + " " +
           std::to_string(local.Year()) + " " + ZVKLocalizationService::GetTextByKey("Date_FormatAt") + " " +
           std::to_string(local.Hour()) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) + "h";
}

// Division truncates toward zero and the remainder keeps the sign, so 65250 gives 1, 5 and 250,
// and -65250 gives "-1:-05:-250".
std::string DateStringRepresentation::ToMins(std::int64_t a_miliseconds) {
    const std::int64_t minutes = a_miliseconds / 60'000 % 60;
    const std::int64_t seconds = a_miliseconds / 1'000 % 60;
    const std::int64_t milliseconds = a_miliseconds % 1'000;
    if (minutes != 0) return std::to_string(minutes) + ":" + TwoDigits(seconds) + ":" + TwoDigits(milliseconds);
    return std::to_string(seconds) + ":" + TwoDigits(milliseconds);
}

} // namespace frame
