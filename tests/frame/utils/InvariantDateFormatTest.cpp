/*
 * Checks dates written and read by a fixed pattern, whatever the device's culture and zone. Each
 * row goes through Format and back through ParseExact, which is given the mark of the original
 * value because the text does not hold it. A text that misses the pattern or names a day that does
 * not exist throws std::invalid_argument.
 */
#include "frame/utils/InvariantDateFormat.h"

#include <ostream>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/frame/utils/ScopedRegionalSettings.h"

namespace frame {
namespace {

constexpr std::string_view HOME_SAVE_PATTERN{"MM/dd/yyyy HH:mm:ss"};

struct FormatCase {
    std::string_view m_name;
    DateTime m_value;
    std::string_view m_pattern;
    std::string_view m_text;

    friend void PrintTo(const FormatCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

// The culture and zone are set to ones that would show if they leaked into the invariant form.
class InvariantDateFormatTest : public testing::TestWithParam<FormatCase> {
protected:
    // GoogleTest builds a new fixture for each row, so these settings are in place before the test
    // body and are put back after it.
    ScopedRegionalSettings m_settings{"ar-EG", "Asia/Tokyo"};
};

TEST_P(InvariantDateFormatTest, FormatsAndParsesBack) {
    const FormatCase& row = GetParam();
    EXPECT_EQ(InvariantDateFormat::Format(row.m_value, row.m_pattern), row.m_text);
    EXPECT_EQ(InvariantDateFormat::ParseExact(row.m_text, row.m_pattern, row.m_value.Kind()), row.m_value);
}

// MM is the month and mm the minute. The two patterns swap day and month, so 5 March is 03/05/2018
// in one and 05/03/2018 in the other. Year 42 is padded to four digits, and its day must not shift
// to the Julian calendar, which ICU's Gregorian calendar uses by default before October 1582.
INSTANTIATE_TEST_SUITE_P(
    Table, InvariantDateFormatTest,
    testing::Values(
        FormatCase{"HomeSaveMorning", DateTime::FromCalendar(2018, 3, 5, 9, 5, 7), HOME_SAVE_PATTERN,
                   "03/05/2018 09:05:07"},
        FormatCase{"HomeSaveEvening", DateTime::FromCalendar(2018, 12, 31, 23, 59, 59), HOME_SAVE_PATTERN,
                   "12/31/2018 23:59:59"},
        FormatCase{"LocalValueIsWrittenAsItStands", DateTime::FromCalendar(2018, 3, 5, 0, 0, 0, 0, DateTimeKind::Local),
                   HOME_SAVE_PATTERN, "03/05/2018 00:00:00"},
        FormatCase{"WalletDate", DateTime::FromCalendar(2018, 3, 5, 0, 0, 0, 0, DateTimeKind::Utc), "dd/MM/yyyy",
                   "05/03/2018"},
        FormatCase{"LeapDay", DateTime::FromCalendar(2020, 2, 29), "dd/MM/yyyy", "29/02/2020"},
        FormatCase{"BeforeTheCalendarReform", DateTime::FromCalendar(42, 1, 2), "dd/MM/yyyy", "02/01/0042"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

class InvariantDateParseErrorTest : public testing::TestWithParam<std::string_view> {};

TEST_P(InvariantDateParseErrorTest, ThrowsAFormatError) {
    EXPECT_THROW((void)InvariantDateFormat::ParseExact(GetParam(), HOME_SAVE_PATTERN), std::invalid_argument);
}

// DateTime::FromCalendar reports a day that does not exist as std::out_of_range, which is not a
// kind of std::invalid_argument, so that exception must not come through here. Leading zeros may
// not be dropped, and a trailing blank is an error too.
INSTANTIATE_TEST_SUITE_P(Table, InvariantDateParseErrorTest,
                         testing::Values("3/5/2018 09:05:07", "02/30/2018 00:00:00", "13/01/2018 00:00:00",
                                         "03/05/2018", "03/05/2018 09:05:07 ", "03/05/2018 24:00:00", "",
                                         "05-03-2018 09:05:07"));

TEST(InvariantDateFormatPatternTest, NonExistentDayOfTheWalletPatternIsAFormatError) {
    EXPECT_THROW((void)InvariantDateFormat::ParseExact("29/02/2019", "dd/MM/yyyy"), std::invalid_argument);
}

TEST(InvariantDateFormatPatternTest, ParsedValueIsUnmarkedByDefault) {
    // The mark matters later: ToUniversalTime reads an unmarked value as local, so a caller with a
    // UTC text has to pass the mark as the third argument.
    EXPECT_EQ(InvariantDateFormat::ParseExact("03/05/2018 09:05:07", HOME_SAVE_PATTERN).Kind(),
              DateTimeKind::Unspecified);
}

} // namespace
} // namespace frame
