#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Rect.h"

namespace frame {

// A debugging grid over the screen: cells of equal size, each drawn as a labelled button.
//
//   Grid grid(3, 2);                 // 3 columns, 2 rows
//   grid.Update();                   // cell size from the screen's size
//   grid.Draw([](engine::Rect a_cell, std::string_view a_label) { DebugButton(a_cell, a_label); });  // "[2, 0]" …
//   engine::Rect area = grid.Position(1, 0, 2, 1);
//
// Main thread only; Update reads engine::Screen.
class Grid {
public:
    // The debugging overlay's immediate-mode button: a rectangle in screen pixels and its label.
    using ButtonDrawer = std::function<void(engine::Rect, std::string_view)>;

    Grid(int a_columns, int a_rows) : m_rows(a_rows), m_columns(a_columns) {}

    void Update();
    // Row by row from 0, and in each row column by column; nothing for 0 or fewer rows or columns.
    void Draw(const ButtonDrawer& a_button) const;
    // A rectangle of whole cells.
    [[nodiscard]] engine::Rect Position(int a_x, int a_y, int a_width, int a_height) const;

    [[nodiscard]] float RowHeight() const noexcept { return m_rowHeight; }
    [[nodiscard]] float ColumnWidth() const noexcept { return m_columnWidth; }

private:
    const int m_rows;
    const int m_columns;
    float m_rowHeight{};
    float m_columnWidth{};
};

} // namespace frame
