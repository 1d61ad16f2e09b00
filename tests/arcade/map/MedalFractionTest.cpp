// How far a score has come from one medal threshold to the next.
#include "arcade/map/MedalFraction.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace arcade {
namespace {

// Each row gives two ends, a score and the share expected from MedalFraction, and the one
// parameterised test compares them, so a new case needs only a new row.
struct FractionCase {
    const char* m_name;
    int m_from;
    int m_to;
    int m_score;
    float m_fraction;
};

class MedalFractionTest : public testing::TestWithParam<FractionCase> {};

TEST_P(MedalFractionTest, IsTheClampedShareOfTheWay) {
    const FractionCase& row = GetParam();
    EXPECT_FLOAT_EQ(MedalFraction(row.m_from, row.m_to, row.m_score), row.m_fraction);
}

// A score of 150 between 100 and 200 gives 50 / 100 = 0.5. Equal ends leave nothing to divide by,
// so 0 is expected there even for 900.
INSTANTIATE_TEST_SUITE_P(
    Table, MedalFractionTest,
    testing::Values(FractionCase{"Halfway", 100, 200, 150, 0.5f}, FractionCase{"FromZero", 0, 100, 20, 0.2f},
                    FractionCase{"BelowTheStart", 100, 200, 50, 0.0f}, FractionCase{"OnTheEnd", 100, 200, 200, 1.0f},
                    FractionCase{"BeyondTheEnd", 100, 200, 900, 1.0f}, FractionCase{"EqualEnds", 200, 200, 900, 0.0f},
                    FractionCase{"HugeThresholds", 0, INT_MAX, INT_MAX, 1.0f}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace arcade
