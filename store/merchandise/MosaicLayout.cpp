/*
 * Works out the two tile sides from the width once, then derives each tile's place from its index
 * alone.
 */
#include "store/merchandise/MosaicLayout.h"

namespace store {

// Solves width = small + big + 3 gaps with big = 2 small + gap.
MosaicLayout::MosaicLayout(float a_width) noexcept
    : m_small((a_width - 4.0f * GAP) / 3.0f), m_big((2.0f * a_width - 5.0f * GAP) / 3.0f) {}

MosaicTile MosaicLayout::Tile(std::size_t a_index) const noexcept {
    const auto row = static_cast<float>(a_index / TILES_PER_ROW);
    const std::size_t place = a_index % TILES_PER_ROW;
    const bool evenRow = (a_index / TILES_PER_ROW) % 2 == 0;
    if (place == 0) return {{evenRow ? GAP : m_small + 2.0f * GAP, -row * (m_big + GAP) - GAP}, m_big};
    // In row 0 at width 620 the small tiles sit at (420, −20) and (420, −220).
    const float x = evenRow ? m_big + 2.0f * GAP : GAP;
    const float upperY = -m_big * row - GAP * (row + 1.0f);
    return {{x, place == 1 ? upperY : upperY - GAP - m_small}, m_small};
}

float MosaicLayout::ContentHeight(std::size_t a_count) const noexcept {
    // Rounds up, so a part-filled row counts whole; no products give 0.
    const std::size_t rows = (a_count + TILES_PER_ROW - 1) / TILES_PER_ROW;
    return static_cast<float>(rows) * (m_big + GAP);
}

} // namespace store
