/*
 * Checks reading and writing of UTC timestamps against moments given in Unix milliseconds. One
 * table lists texts that must parse to an exact moment, another lists texts that must give no
 * value. The remaining tests write a moment out, read it back and check what happens to fractions
 * below a millisecond.
 */
#include "engine/core/UtcTimestamp.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::int64_t DEC_27_2026 = 1798329600000; // 2026-12-27T00:00:00Z

struct GoodForm {
    std::string_view m_name;
    std::string_view m_text;
    std::int64_t m_unixMilliseconds;

    friend void PrintTo(const GoodForm& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

class UtcTimestampGoodFormTest : public testing::TestWithParam<GoodForm> {};

TEST_P(UtcTimestampGoodFormTest, ReadsTheMoment) {
    const GoodForm& row = GetParam();
    // The result is an optional, so the test asserts that it holds a value before reading it.
    const std::optional<DeviceClock::TimePoint> at = ParseUtcTimestamp(row.m_text);
    ASSERT_TRUE(at.has_value()) << row.m_text;
    EXPECT_EQ(*at, DeviceClock::FromUnixMilliseconds(row.m_unixMilliseconds));
}

// The last row is the edge of the range: 9223372036854 is the last whole millisecond that fits a
// signed 64-bit count of nanoseconds. ResultsWindow adds 22 * 60 + 30 = 1350 minutes, or 81000000
// ms, to midnight.
INSTANTIATE_TEST_SUITE_P(
    Table, UtcTimestampGoodFormTest,
    testing::Values(GoodForm{"Epoch", "1970-01-01T00:00:00Z", 0},
                    GoodForm{"ResultsWindow", "2026-12-27T22:30:00Z", DEC_27_2026 + (22 * 60 + 30) * 60 * 1000LL},
                    GoodForm{"Milliseconds", "2026-12-27T00:00:00.250Z", DEC_27_2026 + 250},
                    GoodForm{"LastMomentOfADay", "2026-12-27T23:59:59.999Z", DEC_27_2026 + 86400000 - 1},
                    GoodForm{"LeapDay", "2028-02-29T12:00:00Z", 1835438400000},
                    GoodForm{"LastMomentTheClockHolds", "2262-04-11T23:47:16.854Z", 9223372036854}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

struct BadForm {
    std::string_view m_name;
    std::string_view m_text;

    friend void PrintTo(const BadForm& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

class UtcTimestampBadFormTest : public testing::TestWithParam<BadForm> {};

TEST_P(UtcTimestampBadFormTest, ReadsNothing) {
    EXPECT_FALSE(ParseUtcTimestamp(GetParam().m_text).has_value()) << GetParam().m_text;
}

// Several rows differ from a good text in one detail, so each guards its own check.
// GarbageOfTheRightLength has the 20 characters and final Z of a real timestamp; the 29th of
// February fails in 2026 but passes in 2028 above; PastTheClocksEnd is one millisecond beyond the
// last good row.
INSTANTIATE_TEST_SUITE_P(
    Table, UtcTimestampBadFormTest,
    testing::Values(BadForm{"Empty", ""}, BadForm{"Garbage", "tomorrow at ten"},
                    BadForm{"GarbageOfTheRightLength", "abcdefghijklmnopqrsZ"},
                    BadForm{"MissingZ", "2026-12-27T22:30:00"}, BadForm{"LowerCaseZ", "2026-12-27T22:30:00z"},
                    BadForm{"Offset", "2026-12-27T22:30:00+00:00"}, BadForm{"BadMonth", "2026-13-27T22:30:00Z"},
                    BadForm{"MonthZero", "2026-00-27T22:30:00Z"}, BadForm{"NoSuchDay", "2026-02-29T22:30:00Z"},
                    BadForm{"Hour24", "2026-12-27T24:00:00Z"}, BadForm{"Minute60", "2026-12-27T22:60:00Z"},
                    BadForm{"LeapSecond", "2026-12-31T23:59:60Z"}, BadForm{"SpaceForT", "2026-12-27 22:30:00Z"},
                    BadForm{"DateOnly", "2026-12-27"}, BadForm{"TwoDigitMilliseconds", "2026-12-27T22:30:00.25Z"},
                    BadForm{"CommaForPoint", "2026-12-27T22:30:00,250Z"},
                    BadForm{"SignedField", "2026-+1-27T22:30:00Z"}, BadForm{"BeforeTheEpoch", "1969-12-31T23:59:59Z"},
                    BadForm{"TrailingText", "2026-12-27T22:30:00Z "},
                    BadForm{"PastTheClocksEnd", "2262-04-11T23:47:16.855Z"},
                    BadForm{"FarFuture", "9999-12-31T23:59:59Z"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(UtcTimestampTest, FormatsWithMillisecondsAndReadsBackWhatItWrote) {
    // Five milliseconds must be written as .005, so the fraction has to be padded with zeros to
    // three digits.
    const DeviceClock::TimePoint at = DeviceClock::FromUnixMilliseconds(DEC_27_2026 + 22 * 3600 * 1000LL + 5);

    EXPECT_EQ(FormatUtcTimestamp(at), "2026-12-27T22:00:00.005Z");
    EXPECT_EQ(ParseUtcTimestamp(FormatUtcTimestamp(at)), at);
}

// With 999 microseconds, rounding to the nearest would print .001; cutting off keeps .000.
TEST(UtcTimestampTest, FormattingTruncatesToTheMillisecond) {
    const DeviceClock::TimePoint at = DeviceClock::FromUnixMilliseconds(DEC_27_2026) + std::chrono::microseconds{999};

    EXPECT_EQ(FormatUtcTimestamp(at), "2026-12-27T00:00:00.000Z");
}

} // namespace
} // namespace engine
