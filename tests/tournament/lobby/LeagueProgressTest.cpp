/*
 * Pins down how a skill is turned into the progress figures of a league. One table runs
 * LobbyPercent and SummaryPercent on the same input to show where their rounding differs, and a
 * second one covers SliderValue, which takes no league and measures the skill against the whole
 * maximum.
 */
#include "tournament/lobby/LeagueProgress.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tournament {
namespace {

// m_lobby and m_summary are the two percentages expected for the same league, skill and maximum.
struct ProgressCase {
    std::string_view m_name;
    int m_league;
    int m_skill;
    int m_maxSkill;
    int m_lobby;
    int m_summary;
};

class LeagueProgressTest : public testing::TestWithParam<ProgressCase> {};

// The lobby figure goes up to the next whole number but stays at 99 until the band is full; the
// summary figure goes to the nearest, with halves to the even number. Skill 25 in a band of 200 is
// 12.5, giving 13 and 12, while 27 is 13.5 and gives 14 for both. With a maximum of 10000, skill
// 3964 in league 1 is 1964 of 2000, or 98.2, giving 99 and 98.
TEST_P(LeagueProgressTest, ThePyramidAndTheSummaryRoundThePositionInTheLeaguesBandTheirOwnWay) {
    const ProgressCase& row = GetParam();
    EXPECT_EQ(LeagueProgress::LobbyPercent(row.m_league, row.m_skill, row.m_maxSkill), row.m_lobby);
    EXPECT_EQ(LeagueProgress::SummaryPercent(row.m_league, row.m_skill, row.m_maxSkill), row.m_summary);
}

// A maximum of 1000 makes bands of 200: league 0 spans 0..200, league 1 200..400.
INSTANTIATE_TEST_SUITE_P(Table, LeagueProgressTest,
                         testing::Values(ProgressCase{"SkillZeroShowsNothing", 0, 0, 1000, 0, 0},
                                         ProgressCase{"SkillOneShowsNothing", 3, 1, 10, 0, 0},
                                         ProgressCase{"MaximumBelowFiveLeavesAnEmptyBand", 0, 3, 4, 0, 0},
                                         ProgressCase{"HalfOfTheBand", 0, 100, 1000, 50, 50},
                                         ProgressCase{"TwelveAndAHalf", 0, 25, 1000, 13, 12},
                                         ProgressCase{"ThirteenAndAHalf", 0, 27, 1000, 14, 14},
                                         ProgressCase{"NinetyEightPointTwo", 1, 3964, 10000, 99, 98},
                                         ProgressCase{"NinetyNinePointTwo", 1, 3984, 10000, 99, 99},
                                         ProgressCase{"TheUpperBoundIsAFullBand", 1, 400, 1000, 100, 100},
                                         ProgressCase{"AboveTheBandIsClamped", 1, 900, 1000, 100, 100},
                                         ProgressCase{"BelowTheBandIsClamped", 2, 50, 1000, 0, 0}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// m_value is a fraction from 0 to 1, not a percentage.
struct SliderCase {
    std::string_view m_name;
    int m_skill;
    int m_maxSkill;
    float m_value;
};

class LeagueProgressSliderTest : public testing::TestWithParam<SliderCase> {};

TEST_P(LeagueProgressSliderTest, TheSummarysSliderIsTheSkillOverTheMaximumClampedAndNeverADivisionByZero) {
    const SliderCase& row = GetParam();
    EXPECT_FLOAT_EQ(LeagueProgress::SliderValue(row.m_skill, row.m_maxSkill), row.m_value);
}

// A maximum of zero or less gives 0 whatever the skill. Otherwise the quotient is clamped at both
// ends: 10 of 40 is 0.25, 90 of 40 stops at 1 and -4 of 40 at 0.
INSTANTIATE_TEST_SUITE_P(Table, LeagueProgressSliderTest,
                         testing::Values(SliderCase{"NoMaximum", 5, 0, 0.0f},
                                         SliderCase{"NegativeMaximum", 5, -3, 0.0f}, SliderCase{"NoSkill", 0, 40, 0.0f},
                                         SliderCase{"AQuarter", 10, 40, 0.25f},
                                         SliderCase{"AtTheMaximum", 40, 40, 1.0f},
                                         SliderCase{"AboveTheMaximum", 90, 40, 1.0f},
                                         SliderCase{"NegativeSkill", -4, 40, 0.0f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tournament
