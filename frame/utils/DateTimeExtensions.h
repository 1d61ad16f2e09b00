#pragma once

#include "frame/utils/DateTime.h"

namespace frame {

// Date-time values to and from the backend's timestamps: milliseconds since 1970-01-01 00:00 UTC.
//
//   const double birthday = DateTimeExtensions::ToUniversalTimeStamp(date);      // to a record
//   const DateTime expiry = DateTimeExtensions::TimeStampToDateTime(record.m_expiry);  // marked UTC
class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    static constexpr double OneDayInMilliseconds{86'400'000.0};

    // The value converted to UTC, less the epoch, in milliseconds with the fraction kept (0.0001 ms steps).
    [[nodiscard]] static double ToUniversalTimeStamp(const DateTime& aDateTime);
    // ToUniversalTimeStamp plus one day.
    [[nodiscard]] static double ToUniversalTimeStampWithOffset(const DateTime& aDateTime);

    // The epoch plus the milliseconds: the UTC reading of the timestamp, marked UTC, so that converting it
    // back gives the same timestamp in every time zone. Throws std::out_of_range beyond year 9999.
    [[nodiscard]] static DateTime TimeStampToDateTime(double miliseconds);
};

} // namespace frame
