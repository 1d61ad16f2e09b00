#include "frame/device/Grid.h"

#include <string>

#include "engine/device/Screen.h"

namespace frame {
namespace {

// "[column, row]", appended piece by piece: g++ 12 at -O3 takes the chain of "[" + … for overlapping copies.
std::string CellLabel(int a_column, int a_row) {
    std::string label = "[";
    label += std::to_string(a_column);
    label += ", ";
    label += std::to_string(a_row);
    label += ']';
    return label;
}

} // namespace

void Grid::Update() {
    // A grid without cells has no cell size, rather than an infinite one.
    if (m_rows <= 0 || m_columns <= 0) {
        m_rowHeight = m_columnWidth = 0.0f;
        return;
    }
    m_rowHeight = static_cast<float>(engine::Screen::Height()) / static_cast<float>(m_rows);
    m_columnWidth = static_cast<float>(engine::Screen::Width()) / static_cast<float>(m_columns);
}

void Grid::Draw(const ButtonDrawer& a_button) const {
    if (m_rows <= 0 || m_columns <= 0) return;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            a_button(Position(column, row, 1, 1), CellLabel(column, row));
}

engine::Rect Grid::Position(int a_x, int a_y, int a_width, int a_height) const {
    return {static_cast<float>(a_x) * m_columnWidth, static_cast<float>(a_y) * m_rowHeight,
            static_cast<float>(a_width) * m_columnWidth, static_cast<float>(a_height) * m_rowHeight};
}

} // namespace frame
