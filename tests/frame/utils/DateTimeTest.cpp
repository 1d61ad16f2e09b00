/*
 * Exercises the DateTime value: a count of 100 ns ticks from the start of year 1 to the end of
 * year 9999, with a mark that says UTC, local or unspecified. Creating a value or adding to it
 * throws std::out_of_range outside that range, while conversion between zones stops at the nearest
 * end. Conversion depends on the mark and on the current time zone, so those tests set a zone
 * before they convert.
 */
#include "frame/utils/DateTime.h"

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/frame/utils/ScopedRegionalSettings.h"

namespace frame {
namespace {

TEST(DateTimeTest, CalendarFieldsComeBack) {
    const DateTime value = DateTime::FromCalendar(2018, 3, 5, 9, 5, 7, 250, DateTimeKind::Local);
    EXPECT_EQ(value.Year(), 2018);
    EXPECT_EQ(value.Month(), 3);
    EXPECT_EQ(value.Day(), 5);
    EXPECT_EQ(value.Hour(), 9);
    EXPECT_EQ(value.Minute(), 5);
    EXPECT_EQ(value.Second(), 7);
    EXPECT_EQ(value.Millisecond(), 250);
    EXPECT_EQ(value.Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, RangeEndsAndTheEpoch) {
    EXPECT_EQ(DateTime(), DateTime::FromCalendar(1, 1, 1));
    EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1), DateTime::UnixEpoch());
    // MaxTicks is the last tick of 31 December 9999, hence 999 ms; one tick more would be year
    // 10000.
    const DateTime last = DateTime::FromTicks(DateTime::MaxTicks);
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
    EXPECT_EQ(last.Millisecond(), 999);
    EXPECT_EQ(DateTime::FromCalendar(2020, 2, 29).Day(), 29);
}

struct InvalidCalendarCase {
    std::string_view m_name;
    // Kept as plain integers because no DateTime can hold these fields; FromCalendar has to be
    // called inside EXPECT_THROW.
    int m_year, m_month, m_day, m_hour, m_minute, m_second, m_millisecond;

    friend void PrintTo(const InvalidCalendarCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class DateTimeInvalidCalendarTest : public testing::TestWithParam<InvalidCalendarCase> {};

TEST_P(DateTimeInvalidCalendarTest, IsOutOfRange) {
    const InvalidCalendarCase& row = GetParam();
    EXPECT_THROW((void)DateTime::FromCalendar(row.m_year, row.m_month, row.m_day, row.m_hour, row.m_minute,
                                              row.m_second, row.m_millisecond),
                 std::out_of_range);
}

// Each row has one wrong field and keeps the others valid, so a missing check shows up as one
// failing row. 29 February 2019 would pass separate range checks on month and day; it is caught
// only by the length of that month in that year.
INSTANTIATE_TEST_SUITE_P(Table, DateTimeInvalidCalendarTest,
                         testing::Values(InvalidCalendarCase{"YearZero", 0, 1, 1, 0, 0, 0, 0},
                                         InvalidCalendarCase{"Year10000", 10000, 1, 1, 0, 0, 0, 0},
                                         InvalidCalendarCase{"Month13", 2018, 13, 1, 0, 0, 0, 0},
                                         InvalidCalendarCase{"NegativeMonth", 2018, -1, 1, 0, 0, 0, 0},
                                         InvalidCalendarCase{"February29OfACommonYear", 2019, 2, 29, 0, 0, 0, 0},
                                         InvalidCalendarCase{"Hour24", 2018, 1, 1, 24, 0, 0, 0},
                                         InvalidCalendarCase{"Second60", 2018, 1, 1, 0, 0, 60, 0},
                                         InvalidCalendarCase{"Millisecond1000", 2018, 1, 1, 0, 0, 0, 1000}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(DateTimeTest, ArithmeticKeepsTheMarkAndSubtractionIgnoresIt) {
    const DateTime start = DateTime::FromCalendar(2018, 3, 5, 0, 0, 0, 0, DateTimeKind::Utc);
    // At 10,000 ticks a millisecond this is 12,345.6 ticks; cutting off the fraction would give
    // 12,345.
    const DateTime later = start.AddMilliseconds(1.23456);
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(later.Ticks() - start.Ticks(), 12346); // rounded to the nearest tick
    // One operand is marked local and the other UTC, yet the difference is a plain day of 86,400
    // seconds at 10,000,000 ticks each: no zone is applied.
    EXPECT_EQ((DateTime::FromCalendar(2018, 3, 6, 0, 0, 0, 0, DateTimeKind::Local) - start).count(),
              86'400LL * 10'000'000);
}

TEST(DateTimeTest, ArithmeticOutOfRangeThrows) {
    EXPECT_THROW((void)DateTime().AddMilliseconds(-1), std::out_of_range);
    EXPECT_THROW((void)DateTime::FromTicks(DateTime::MaxTicks).AddTicks(1), std::out_of_range);
    // Converting 1e300 or not-a-number to an integer is undefined behaviour in C++, so both have
    // to be refused while the value is still a double.
    EXPECT_THROW((void)DateTime::UnixEpoch().AddMilliseconds(1e300), std::out_of_range);
    EXPECT_THROW((void)DateTime::UnixEpoch().AddMilliseconds(std::nan("")), std::out_of_range);
    EXPECT_THROW((void)DateTime::FromTicks(-1), std::out_of_range);
}

struct ZoneCase {
    std::string_view m_name;
    std::string_view m_zone;
    DateTimeKind m_kind;
    // The direction is part of the row, so one test body covers both conversions.
    enum class Conversion { ToUniversal, ToLocal } m_conversion;
    int m_expectedDay;
    int m_expectedHour;
    DateTimeKind m_expectedKind;

    friend void PrintTo(const ZoneCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class DateTimeZoneTest : public testing::TestWithParam<ZoneCase> {};

// Every row converts 2018-07-05 03:00 with the given mark.
TEST_P(DateTimeZoneTest, ConvertsByTheMark) {
    const ZoneCase& row = GetParam();
    const ScopedRegionalSettings settings("en-US", row.m_zone);
    const DateTime value = DateTime::FromCalendar(2018, 7, 5, 3, 0, 0, 0, row.m_kind);
    const DateTime converted =
        row.m_conversion == ZoneCase::Conversion::ToUniversal ? value.ToUniversalTime() : value.ToLocalTime();
    EXPECT_EQ(converted.Day(), row.m_expectedDay);
    EXPECT_EQ(converted.Hour(), row.m_expectedHour);
    EXPECT_EQ(converted.Kind(), row.m_expectedKind);
}

using Conversion = ZoneCase::Conversion;
// Tokyo is nine hours ahead: 03:00 local is 18:00 UTC on the 4th, and 03:00 UTC is 12:00 local.
// New York in July is four hours behind, not five: 03:00 local is 07:00 UTC, and 03:00 UTC is
// 23:00 on the 4th. An unmarked value is taken as local when going to UTC and as UTC when going to
// local. A value that already has the target's mark does not move.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeZoneTest,
    testing::Values(ZoneCase{"TokyoLocalToUniversal", "Asia/Tokyo", DateTimeKind::Local, Conversion::ToUniversal, 4, 18,
                             DateTimeKind::Utc},
                    ZoneCase{"TokyoUnmarkedToUniversalReadsLocal", "Asia/Tokyo", DateTimeKind::Unspecified,
                             Conversion::ToUniversal, 4, 18, DateTimeKind::Utc},
                    ZoneCase{"TokyoUniversalStaysUniversal", "Asia/Tokyo", DateTimeKind::Utc, Conversion::ToUniversal,
                             5, 3, DateTimeKind::Utc},
                    ZoneCase{"TokyoUniversalToLocal", "Asia/Tokyo", DateTimeKind::Utc, Conversion::ToLocal, 5, 12,
                             DateTimeKind::Local},
                    ZoneCase{"TokyoUnmarkedToLocalReadsUniversal", "Asia/Tokyo", DateTimeKind::Unspecified,
                             Conversion::ToLocal, 5, 12, DateTimeKind::Local},
                    ZoneCase{"TokyoLocalStaysLocal", "Asia/Tokyo", DateTimeKind::Local, Conversion::ToLocal, 5, 3,
                             DateTimeKind::Local},
                    ZoneCase{"NewYorkSummerLocalToUniversal", "America/New_York", DateTimeKind::Local,
                             Conversion::ToUniversal, 5, 7, DateTimeKind::Utc},
                    ZoneCase{"NewYorkSummerUniversalToLocal", "America/New_York", DateTimeKind::Utc,
                             Conversion::ToLocal, 4, 23, DateTimeKind::Local}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(DateTimeTest, ConversionPastTheRangeStopsAtItsEnd) {
    const ScopedRegionalSettings settings("en-US", "Asia/Tokyo");
    // Moving the first tick back, or the last one forward, by Tokyo's offset would leave the
    // range. The result stays at the end of the range here, whereas AddMilliseconds and AddTicks
    // throw.
    EXPECT_EQ(DateTime().ToUniversalTime(), DateTime::FromTicks(0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime(),
              DateTime::FromTicks(DateTime::MaxTicks, DateTimeKind::Local));
}

} // namespace
} // namespace frame
