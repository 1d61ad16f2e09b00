/*
 * Pins down two texts built from millisecond counts: a date with the time of day, and a short
 * duration. The date tests first set a time zone for their own scope, and the table test a
 * language too, since the day and hour follow the zone and the words follow the language. The
 * duration tests set neither and compare a number directly with its text.
 */
#include "frame/utils/DateStringRepresentation.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/frame/utils/ScopedRegionalSettings.h"
#include "tests/platform/localization/ScopedLocalization.h"

namespace frame {
namespace {

constexpr std::int64_t MARCH5_AT_0905_UTC{1'520'240'700'000};
// New York is five hours behind in winter, so 03:07 UTC is 22:07 on 4 March there and the day
// changes.
constexpr std::int64_t MARCH5_AT_0307_UTC{1'520'219'220'000};
// Madrid is one hour ahead in winter, so this is 00:30 on 1 January 2019 there: day, month and
// year all move.
constexpr std::int64_t DECEMBER31_AT_2330_UTC{1'546'299'000'000};

struct DateTextCase {
    std::string_view m_name;
    std::string_view m_zone;
    std::string_view m_language;
    std::int64_t m_timestamp;
    std::string_view m_expected;

    friend void PrintTo(const DateTextCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class DateNormalToStringTest : public testing::TestWithParam<DateTextCase> {};

TEST_P(DateNormalToStringTest, ShowsTheLocalDateWithLocalisedWords) {
    const DateTextCase& row = GetParam();
    // Both objects stay in scope until after the comparison, because the text is built under the
    // row's zone and language.
    const ScopedRegionalSettings settings("en-US", row.m_zone);
    const platform::ScopedLocalization localization(platform::SHIPPED_TABLES, row.m_language);
    EXPECT_EQ(DateStringRepresentation::DateNormalToString(row.m_timestamp), row.m_expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DateNormalToStringTest,
    testing::Values(
        DateTextCase{"Utc", "UTC", "English", MARCH5_AT_0905_UTC, "5 March 2018 at 9:05h"},
        DateTextCase{"EastTokyo", "Asia/Tokyo", "English", MARCH5_AT_0905_UTC, "5 March 2018 at 18:05h"},
        DateTextCase{"WestNewYork", "America/New_York", "English", MARCH5_AT_0905_UTC, "5 March 2018 at 4:05h"},
        DateTextCase{"WestNewYorkPreviousDay", "America/New_York", "English", MARCH5_AT_0307_UTC,
                     "4 March 2018 at 22:07h"},
        DateTextCase{"Spanish", "Europe/Madrid", "Spanish (Castilian)", MARCH5_AT_0905_UTC,
                     "5 marzo 2018 a las 10:05h"},
        DateTextCase{"TwoDigitMonthIntoTheNextYear", "Europe/Madrid", "English", DECEMBER31_AT_2330_UTC,
                     "1 January 2019 at 0:30h"},
        DateTextCase{"TwoDigitMonth", "UTC", "English", DECEMBER31_AT_2330_UTC, "31 December 2018 at 23:30h"},
        DateTextCase{"Epoch", "UTC", "English", 0, "1 January 1970 at 0:00h"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(DateNormalToStringTest, TimestampBeyondTheRangeIsOutOfRange) {
    const ScopedRegionalSettings settings("en-US", "UTC");
    // This count lies about 9,500 years after 1970 and so past year 9999. The smallest integer
    // checks the far past, where careless arithmetic could overflow.
    EXPECT_THROW((void)DateStringRepresentation::DateNormalToString(300'000'000'000'000), std::out_of_range);
    EXPECT_THROW((void)DateStringRepresentation::DateNormalToString(std::numeric_limits<std::int64_t>::min()),
                 std::out_of_range);
}

struct DurationCase {
    std::string_view m_name;
    std::int64_t m_milliseconds;
    std::string_view m_expected;

    friend void PrintTo(const DurationCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ToMinsTest : public testing::TestWithParam<DurationCase> {};

TEST_P(ToMinsTest, WritesTheShortDuration) {
    EXPECT_EQ(DateStringRepresentation::ToMins(GetParam().m_milliseconds), GetParam().m_expected);
}

// Hours are cut off, not added to the minutes: 3,725,004 ms is 1 h 2 min 5 s 4 ms and gives
// 2:05:04. When the minutes are zero their part is left out, so 5:40 means 5 seconds and 40
// milliseconds. Milliseconds are padded to two digits, not three, and in a negative duration the
// sign is repeated on each part.
INSTANTIATE_TEST_SUITE_P(
    Table, ToMinsTest,
    testing::Values(DurationCase{"MinutesSecondsMilliseconds", 65'250, "1:05:250"},
                    DurationCase{"SecondsAndTwoDigitMilliseconds", 5'040, "5:40"},
                    DurationCase{"MillisecondsPaddedToTwo", 5'005, "5:05"}, DurationCase{"UnderASecond", 999, "0:999"},
                    DurationCase{"Zero", 0, "0:00"}, DurationCase{"AnHourDropsToNothing", 3'600'000, "0:00"},
                    DurationCase{"HoursAreDropped", 3'725'004, "2:05:04"},
                    DurationCase{"NegativeComponentsEachWithASign", -65'250, "-1:-05:-250"},
                    DurationCase{"NegativeSeconds", -5'005, "-5:-05"},
                    DurationCase{"SmallestValue", std::numeric_limits<std::int64_t>::min(), "-12:-55:-808"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
