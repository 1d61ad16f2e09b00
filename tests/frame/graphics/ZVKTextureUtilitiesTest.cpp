/*
 * Checks how ZVKTextureUtilities sorts texture sizes by whether they can be compressed. Every row
 * of the table is put to four questions, and the last answer follows from the others: a size is
 * compressible when it is inside the limits and passes at least one of the two compression tests.
 */
#include "frame/graphics/ZVKTextureUtilities.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace frame {
namespace {

// One size with the answer expected from each of the four functions.
struct SizeCase {
    std::string_view m_name;
    int m_width;
    int m_height;
    bool m_insideLimits;
    bool m_pot;
    bool m_nonPot;
    bool m_compressible;
};

class ZVKTextureUtilitiesTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ZVKTextureUtilitiesTest, ClassifiesTheSize) {
    const SizeCase& row = GetParam();
    EXPECT_EQ(ZVKTextureUtilities::IsInsideLimits(row.m_width, row.m_height), row.m_insideLimits);
    EXPECT_EQ(ZVKTextureUtilities::IsPOTCompressible(row.m_width, row.m_height), row.m_pot);
    EXPECT_EQ(ZVKTextureUtilities::IsNonPOTCompressible(row.m_width, row.m_height), row.m_nonPot);
    EXPECT_EQ(ZVKTextureUtilities::IsCompressible(row.m_width, row.m_height), row.m_compressible);
}

// The first test wants a square power of two, so 512 by 256 fails it. The second wants both sides
// even and at least one a multiple of 4: 6 by 8 passes, 6 by 6 and 5 by 8 do not. Neither looks at
// the limit, which is why 2048 by 2048 passes both and is still not compressible.
INSTANTIATE_TEST_SUITE_P(Table, ZVKTextureUtilitiesTest,
                         testing::Values(SizeCase{"LargestPotSquare", 1024, 1024, true, true, true, true},
                                         SizeCase{"PotSquareAboveTheLimit", 2048, 2048, false, true, true, false},
                                         SizeCase{"SmallestPotSquare", 16, 16, true, true, true, true},
                                         SizeCase{"EvenWithOneMultipleOfFour", 6, 8, true, false, true, true},
                                         SizeCase{"EvenWithNoMultipleOfFour", 6, 6, true, false, false, false},
                                         SizeCase{"OneSideOdd", 5, 8, true, false, false, false},
                                         SizeCase{"SquareNotInTheTable", 12, 12, true, false, true, true},
                                         SizeCase{"PotButNotSquare", 512, 256, true, false, true, true},
                                         SizeCase{"OneSideOverTheLimit", 1028, 8, false, false, true, false},
                                         SizeCase{"PhotoSize", 750, 1334, false, false, false, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Ties the limit to the table, so that one cannot change without the other. A table that starts at
// 16 and doubles reaches 16 × 64 = 1024 at index 6.
TEST(ZVKTextureUtilitiesLimitTest, TheHighestSizeIsTheSeventhTableEntry) {
    EXPECT_EQ(ZVKTextureUtilities::GetHighest(), 1024);
    EXPECT_EQ(ZVKTextureUtilities::PotSizes[6], ZVKTextureUtilities::GetHighest());
}

} // namespace
} // namespace frame
