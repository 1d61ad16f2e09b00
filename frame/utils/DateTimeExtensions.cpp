#include "frame/utils/DateTimeExtensions.h"

namespace frame {

double DateTimeExtensions::ToUniversalTimeStamp(const DateTime& aDateTime) {
    const std::int64_t ticks = (aDateTime.ToUniversalTime() - DateTime::UnixEpoch()).count();
    // Whole milliseconds and the rest apart, so that the whole part stays exact in the double.
    const std::int64_t whole = ticks / DateTime::TicksPerMillisecond;
    const std::int64_t rest = ticks % DateTime::TicksPerMillisecond;
    return static_cast<double>(whole) + static_cast<double>(rest) / DateTime::TicksPerMillisecond;
}

double DateTimeExtensions::ToUniversalTimeStampWithOffset(const DateTime& aDateTime) {
    return ToUniversalTimeStamp(aDateTime) + OneDayInMilliseconds;
}

DateTime DateTimeExtensions::TimeStampToDateTime(double miliseconds) {
    return DateTime::UnixEpoch(DateTimeKind::Utc).AddMilliseconds(miliseconds);
}

} // namespace frame
