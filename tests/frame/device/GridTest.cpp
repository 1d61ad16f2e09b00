/*
 * Lays a grid over the simulated screen and checks the cells it reports and the area of a block of
 * cells.
 */
#include "frame/device/Grid.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/DeviceRuntimeFixture.h"

namespace frame {
namespace {

class GridTest : public tests::DeviceRuntimeFixture {
protected:
    // Turns each cell into text such as "[1, 0]@360,0 360x960". The casts cut off fractions, so a
    // cell that is off by less than one pixel could still match.
    [[nodiscard]] static std::vector<std::string> Drawn(const Grid& a_grid) {
        std::vector<std::string> cells;
        a_grid.Draw([&cells](engine::Rect a_cell, std::string_view a_label) {
            cells.push_back(std::string(a_label) + "@" + std::to_string(static_cast<int>(a_cell.x)) + "," +
                            std::to_string(static_cast<int>(a_cell.y)) + " " +
                            std::to_string(static_cast<int>(a_cell.width)) + "x" +
                            std::to_string(static_cast<int>(a_cell.height)));
        });
        return cells;
    }
};

TEST_F(GridTest, DrawsEveryCellRowByRowWithItsColumnAndRow) {
    Grid grid(3, 2);
    grid.Update();
    // Three columns of 360 and two rows of 960 cover 1080 by 1920.
    EXPECT_EQ(Drawn(grid),
              (std::vector<std::string>{"[0, 0]@0,0 360x960", "[1, 0]@360,0 360x960", "[2, 0]@720,0 360x960",
                                        "[0, 1]@0,960 360x960", "[1, 1]@360,960 360x960", "[2, 1]@720,960 360x960"}));
    // From column 1 and row 0, two columns wide and two rows high: 2 x 360 = 720 and 2 x 960 =
    // 1920.
    const engine::Rect area = grid.Position(1, 0, 2, 2);
    EXPECT_EQ(area.x, 360.0f);
    EXPECT_EQ(area.width, 720.0f);
    EXPECT_EQ(area.height, 1920.0f);
}

TEST_F(GridTest, AGridWithoutCellsDrawsNothing) {
    // Zero columns leave no cells even with two rows, and the width must read 0 rather than the
    // result of dividing by zero.
    Grid grid(0, 2);
    grid.Update();
    EXPECT_TRUE(Drawn(grid).empty());
    EXPECT_EQ(grid.ColumnWidth(), 0.0f);
}

} // namespace
} // namespace frame
