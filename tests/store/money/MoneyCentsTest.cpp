/*
 * Checks that money is compared and converted in whole cents, so that float noise does not decide
 * a purchase. The table feeds balance and price pairs to Covers, and a separate test checks Of,
 * the rounding itself, at its limits.
 */
#include "store/money/MoneyCents.h"

#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace store {
namespace {

struct CoverCase {
    std::string_view m_name;
    double m_balance{};
    double m_price{};
    bool m_covers{};
};

// GoogleTest finds this overload through the namespace of CoverCase, so a failure shows the row's
// name instead of the struct's raw bytes.
void PrintTo(const CoverCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class MoneyCentsTest : public testing::TestWithParam<CoverCase> {};

TEST_P(MoneyCentsTest, ABalanceCoversAPriceByWholeCents) {
    EXPECT_EQ(MoneyCents::Covers(GetParam().m_balance, GetParam().m_price), GetParam().m_covers);
}

// Single-precision sums as the backend's floats add up: 0.03 + 8.07 + 1.90 falls short of 10 as floats.
const float SUM_OF_THREE = 0.03F + 8.07F + 1.90F;

// The float sum lies just under 10 but rounds to 1000 cents, so it covers 10. A NaN on either side
// covers nothing, and comparing the results of Of would not give that: Of makes NaN 0 cents, which
// 100 euros would cover.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyCentsTest,
    testing::Values(CoverCase{"EqualFloats", 4.99F, 4.99F, true}, CoverCase{"ACentShort", 4.98F, 4.99F, false},
                    CoverCase{"FloatSumThatMissesByAFraction", SUM_OF_THREE, 10.0F, true},
                    CoverCase{"NothingAgainstAFreePack", 0.0, 0.0, true},
                    CoverCase{"NotANumberBalance", std::numeric_limits<double>::quiet_NaN(), 1.0, false},
                    CoverCase{"NotANumberPrice", 100.0, std::numeric_limits<double>::quiet_NaN(), false}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(MoneyCentsOfTest, RoundsToTheNearestCentAndSaturates) {
    EXPECT_EQ(MoneyCents::Of(4.99F), 499);
    EXPECT_EQ(MoneyCents::Of(-2.5), -250);
    // Infinity has no integer value and converting it directly is undefined, so the result is held
    // at the largest Cents.
    EXPECT_EQ(MoneyCents::Of(std::numeric_limits<double>::infinity()), std::numeric_limits<MoneyCents::Cents>::max());
    EXPECT_EQ(MoneyCents::Of(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
} // namespace store
