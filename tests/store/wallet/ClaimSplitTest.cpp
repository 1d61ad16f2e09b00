/*
 * Checks how a pending balance is split into a claimed and a donated part. The table gives Of a
 * balance in euros and a donated fraction, and expects both parts in whole cents. The text tests
 * cover the way back from cents to euros, as a label in the current culture and as float values.
 */
#include "store/wallet/ClaimSplit.h"

#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/frame/utils/ScopedRegionalSettings.h"

namespace store {
namespace {

// The inputs are in euros and as a fraction from 0 to 1, with some rows outside that range on
// purpose; the expected parts are in cents.
struct SplitCase {
    std::string_view m_name;
    double m_pending{};
    float m_fraction{};
    MoneyCents::Cents m_claimed{};
    MoneyCents::Cents m_donated{};
};

void PrintTo(const SplitCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class ClaimSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(ClaimSplitTest, SplitsThePendingCentsAndKeepsTheirSum) {
    const SplitCase& row = GetParam();
    const ClaimSplit split = ClaimSplit::Of(row.m_pending, row.m_fraction);
    EXPECT_EQ(split, (ClaimSplit{row.m_claimed, row.m_donated}));
}

INSTANTIATE_TEST_SUITE_P(Table, ClaimSplitTest,
                         testing::Values(SplitCase{"AFifthOfTwelveFifty", 12.5F, 0.2F, 1000, 250},
                                         SplitCase{"AThirdRoundsTheDonationDown", 10.01F, 0.333F, 668, 333},
                                         SplitCase{"AHalfCentGoesToTheEvenNeighbour", 1.25F, 0.5F, 63, 62},
                                         SplitCase{"NothingDonated", 12.5F, 0.0F, 1250, 0},
                                         SplitCase{"EverythingDonated", 12.5F, 1.0F, 0, 1250},
                                         SplitCase{"AFractionAboveOneDonatesAll", 12.5F, 1.5F, 0, 1250},
                                         SplitCase{"NotANumberDonatesNothing", 12.5F,
                                                   std::numeric_limits<float>::quiet_NaN(), 1250, 0},
                                         SplitCase{"ANegativeBalanceSplitsAsNothing", -3.0, 0.2F, 0, 0},
                                         SplitCase{"AFloatSumShortOfTenIsTen", 0.03F + 8.07F + 1.90F, 0.0F, 1000, 0}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(ClaimSplitTextTest, WritesEurosWithoutTrailingZerosInTheDevicesCulture) {
    {
        // The object needs a name, since a temporary would end at the semicolon; the inner block
        // ends it before the Spanish settings begin.
        const frame::ScopedRegionalSettings english{"en-GB", "UTC"};
        EXPECT_EQ(ClaimSplit::EurosText(1000), "10€");
        EXPECT_EQ(ClaimSplit::EurosText(250), "2.5€");
        EXPECT_EQ(ClaimSplit::EurosText(333), "3.33€");
        EXPECT_EQ(ClaimSplit::EurosText(0), "0€");
    }
    const frame::ScopedRegionalSettings spanish{"es-ES", "UTC"};
    EXPECT_EQ(ClaimSplit::EurosText(668), "6,68€");
}

// The values are the split's 333 and 668 cents divided by 100, compared with a float tolerance
// because neither is exact in binary.
TEST(ClaimSplitTextTest, SendsTheDonatedCentsAsEuros) {
    const ClaimSplit split = ClaimSplit::Of(10.01F, 0.333F);
    EXPECT_FLOAT_EQ(split.DonatedEuros(), 3.33F);
    EXPECT_FLOAT_EQ(split.ClaimedEuros(), 6.68F);
}

} // namespace
} // namespace store
