/*
 * Checks where mosaic tiles go and how tall their content is, at one scroll width. The
 * parameterized test builds a fresh layout for each table row and compares one tile's position and
 * side. The plain test checks the two side lengths and the height for several tile counts.
 */
#include "store/merchandise/MosaicLayout.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace store {
namespace {

struct TileCase {
    std::string_view m_name;
    std::size_t m_index{};
    float m_x{};
    float m_y{};
    float m_side{};
};

class MosaicLayoutTileTest : public testing::TestWithParam<TileCase> {};

// A scroll width of 620 gives small tiles of 180 and big ones of 380.
TEST_P(MosaicLayoutTileTest, PlacesTheTileAtWidth620) {
    const TileCase& row = GetParam();
    const MosaicTile tile = MosaicLayout(620.0f).Tile(row.m_index);
    EXPECT_FLOAT_EQ(tile.m_position.x, row.m_x);
    EXPECT_FLOAT_EQ(tile.m_position.y, row.m_y);
    EXPECT_FLOAT_EQ(tile.m_side, row.m_side);
}

// Across, 620 = 20 + 380 + 20 + 180 + 20, and a big side spans two small ones and their gap: 2 *
// 180 + 20 = 380. A row holds three tiles and takes 380 + 20 = 400, so index 6 opens the third row
// at y = -20 - 2 * 400 = -820; y falls as rows go down.
INSTANTIATE_TEST_SUITE_P(Table, MosaicLayoutTileTest,
                         testing::Values(TileCase{"BigLeftOfFirstRow", 0, 20, -20, 380},
                                         TileCase{"UpperSmallOfFirstRow", 1, 420, -20, 180},
                                         TileCase{"LowerSmallOfFirstRow", 2, 420, -220, 180},
                                         TileCase{"BigRightOfSecondRow", 3, 220, -420, 380},
                                         TileCase{"UpperSmallOfSecondRow", 4, 20, -420, 180},
                                         TileCase{"LowerSmallOfSecondRow", 5, 20, -620, 180},
                                         TileCase{"BigLeftOfThirdRow", 6, 20, -820, 380}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(MosaicLayoutTest, SidesAndHeightFollowTheWidth) {
    const MosaicLayout mosaic(620.0f);
    EXPECT_FLOAT_EQ(mosaic.SmallSide(), 180.0f);
    EXPECT_FLOAT_EQ(mosaic.BigSide(), 380.0f);
    // A row that is only begun counts in full: 7 tiles need 3 rows, 3 * 400 = 1200, while 6 fit in
    // 2 and a single tile still takes 400.
    EXPECT_FLOAT_EQ(mosaic.ContentHeight(7), 1200.0f);
    EXPECT_FLOAT_EQ(mosaic.ContentHeight(6), 800.0f);
    EXPECT_FLOAT_EQ(mosaic.ContentHeight(1), 400.0f);
    EXPECT_FLOAT_EQ(mosaic.ContentHeight(0), 0.0f);
}

} // namespace
} // namespace store
