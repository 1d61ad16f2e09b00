/*
 * Checks the conversion between DateTime values and timestamps, which are doubles counting
 * milliseconds since the start of 1970 in UTC. Reading a timestamp gives a value marked as UTC.
 * Writing one back looks at the mark and takes local and unmarked values as times in the device's
 * zone. Tests that could be upset by the zone set one such as Tokyo or New York first, so that a
 * wrong shift shows.
 */
#include "frame/utils/DateTimeExtensions.h"

#include <ostream>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/frame/utils/ScopedRegionalSettings.h"

namespace frame {
namespace {

constexpr double MARCH5_AT_0905_UTC{1'520'240'700'000.0};

TEST(DateTimeExtensionsTest, TimeStampZeroIsTheEpochMarkedUtc) {
    const DateTime epoch = DateTimeExtensions::TimeStampToDateTime(0);
    EXPECT_EQ(epoch, DateTime::FromCalendar(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
}

TEST(DateTimeExtensionsTest, TimeStampGivesTheUtcReading) {
    // Tokyo is nine hours ahead, so a reading in local time would give 18:05 and fail.
    const ScopedRegionalSettings settings("en-US", "Asia/Tokyo");
    EXPECT_EQ(DateTimeExtensions::TimeStampToDateTime(MARCH5_AT_0905_UTC),
              DateTime::FromCalendar(2018, 3, 5, 9, 5, 0, 0, DateTimeKind::Utc));
}

struct RoundTripCase {
    std::string_view m_name;
    std::string_view m_zone;
    double m_timestamp;

    friend void PrintTo(const RoundTripCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class TimeStampRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// A timestamp read from a record and written back must not move, whatever the device's zone.
TEST_P(TimeStampRoundTripTest, GivesBackTheSameTimestamp) {
    const ScopedRegionalSettings settings("en-US", GetParam().m_zone);
    const double timestamp = GetParam().m_timestamp;
    // The two calls undo each other because the first marks its result as UTC; an unmarked value
    // would be read as local and move by the zone's offset.
    EXPECT_EQ(DateTimeExtensions::ToUniversalTimeStamp(DateTimeExtensions::TimeStampToDateTime(timestamp)), timestamp);
}

// 1,530,446,400,000 is noon UTC on 1 July 2018, when Madrid and Los Angeles are on summer time.
INSTANTIATE_TEST_SUITE_P(Table, TimeStampRoundTripTest,
                         testing::Values(RoundTripCase{"EastTokyo", "Asia/Tokyo", MARCH5_AT_0905_UTC},
                                         RoundTripCase{"EastKolkataHalfHour", "Asia/Kolkata", MARCH5_AT_0905_UTC},
                                         RoundTripCase{"EastMadridSummer", "Europe/Madrid", 1'530'446'400'000.0},
                                         RoundTripCase{"WestNewYork", "America/New_York", MARCH5_AT_0905_UTC},
                                         RoundTripCase{"WestLosAngelesSummer", "America/Los_Angeles",
                                                       1'530'446'400'000.0},
                                         RoundTripCase{"WestHonoluluEpoch", "Pacific/Honolulu", 0.0},
                                         RoundTripCase{"UtcWithFraction", "UTC", 1'520'240'700'000.5},
                                         RoundTripCase{"EastBeforeTheEpoch", "Asia/Tokyo", -86'400'000.0}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(DateTimeExtensionsTest, LocalAndUnmarkedValuesAreReadAsLocalTime) {
    const ScopedRegionalSettings settings("en-US", "Asia/Tokyo");
    // 09:00 in Tokyo is midnight UTC, hence 0. The same clock time marked as UTC is not shifted
    // and gives nine hours of 3,600,000 ms.
    EXPECT_EQ(
        DateTimeExtensions::ToUniversalTimeStamp(DateTime::FromCalendar(1970, 1, 1, 9, 0, 0, 0, DateTimeKind::Local)),
        0.0);
    EXPECT_EQ(DateTimeExtensions::ToUniversalTimeStamp(DateTime::FromCalendar(1970, 1, 1, 9)), 0.0);
    EXPECT_EQ(
        DateTimeExtensions::ToUniversalTimeStamp(DateTime::FromCalendar(1970, 1, 1, 9, 0, 0, 0, DateTimeKind::Utc)),
        9 * 3'600'000.0);
}

TEST(DateTimeExtensionsTest, KeepsTheFractionOfAMillisecond) {
    // A tick is 100 ns, so 12,345,678 ticks are 1,234.5678 ms; cutting to whole milliseconds would
    // lose the .5678.
    const DateTime value = DateTime::UnixEpoch(DateTimeKind::Utc).AddTicks(12'345'678);
    EXPECT_DOUBLE_EQ(DateTimeExtensions::ToUniversalTimeStamp(value), 1234.5678);
}

TEST(DateTimeExtensionsTest, OffsetFormAddsExactlyOneDay) {
    const ScopedRegionalSettings settings("en-US", "America/New_York");
    // Clocks in New York go forward on 11 March 2018, so 23:30 on the next calendar day is only 23
    // hours away. The expected value is still 24 hours later.
    const DateTime value = DateTime::FromCalendar(2018, 3, 10, 23, 30);
    EXPECT_EQ(DateTimeExtensions::ToUniversalTimeStampWithOffset(value),
              DateTimeExtensions::ToUniversalTimeStamp(value) + 86'400'000.0);
}

TEST(DateTimeExtensionsTest, TimeStampBeyondYear9999IsOutOfRange) {
    EXPECT_THROW((void)DateTimeExtensions::TimeStampToDateTime(3e14), std::out_of_range);
}

} // namespace
} // namespace frame
