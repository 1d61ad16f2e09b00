// The texts the registration makes: the confirmation panel's text made ready for the next address, and
// the hour range of a finished registration.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "account/registration/ZVKCongratulationsViewModel.h"
#include "account/registration/ZVKRegisterEmailView.h"

namespace account {
namespace {

// Checks two pure text functions of the registration with tables of cases. Each row carries its
// input, the expected text and a name, and the generator lambda at the end of each table turns
// that name into the test's suffix. Names therefore have to be unique within a table and hold only
// letters, digits or underscores, as GoogleTest requires.
struct InfoCase {
    std::string_view m_name;
    std::string_view m_shown;
    std::string_view m_ready;
};

class ZVKRegisterEmailInfoTest : public testing::TestWithParam<InfoCase> {};

TEST_P(ZVKRegisterEmailInfoTest, TheAddressBetweenTheBracketsGivesWayToAStar) {
    EXPECT_EQ(ZVKRegisterEmailView::InfoReadyForNextAddress(GetParam().m_shown), GetParam().m_ready);
}

INSTANTIATE_TEST_SUITE_P(Table, ZVKRegisterEmailInfoTest,
                         testing::Values(InfoCase{"OneAddress", "Is (ana@pimbo.es) right?", "Is ( * ) right?"},
                                         InfoCase{"EveryOccurrence", "(ana@pimbo.es) or ana@pimbo.es?",
                                                  "( * ) or  * ?"},
                                         InfoCase{"FirstOpenAndLastClose", "Is (ana (home)) right?", "Is ( * ) right?"},
                                         InfoCase{"NoBrackets", "Is * right?", "Is * right?"},
                                         InfoCase{"EmptyBrackets", "Is () right?", "Is () right?"},
                                         InfoCase{"CloseBeforeOpen", "Is )ana( right?", "Is )ana( right?"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

struct HourCase {
    std::string_view m_name;
    int m_hour;
    std::string_view m_label;
};

class ZVKCongratulationsHourTest : public testing::TestWithParam<HourCase> {};

// The second number is the hour plus one and does not wrap at midnight: 23 gives "23-24h", not
// "23-0h".
TEST_P(ZVKCongratulationsHourTest, NamesTheHourAndTheNext) {
    EXPECT_EQ(ZVKCongratulationsViewModel::HourRangeLabel(GetParam().m_hour), GetParam().m_label);
}

INSTANTIATE_TEST_SUITE_P(Table, ZVKCongratulationsHourTest,
                         testing::Values(HourCase{"Midnight", 0, "0-1h"}, HourCase{"Afternoon", 17, "17-18h"},
                                         HourCase{"LastHour", 23, "23-24h"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace account
