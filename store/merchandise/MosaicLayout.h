#pragma once

#include <cstddef>

#include "engine/math/Vector2.h"

namespace store {

// Where the merchandise mosaic puts each product's tile: rows of three, one big tile the height of two small
// ones beside two small tiles, the big one on the left in even rows and on the right in odd ones, with
// gaps of GAP around every tile.
//
//   const MosaicLayout mosaic(620.0f);                  // small side 180, big side 380
//   const MosaicTile tile = mosaic.Tile(3);             // (220, −420), 380 × 380: row 1, big, on the right
//   const float height = mosaic.ContentHeight(7);      // 1200: three rows
//
// Positions are the anchored positions of the tiles' images, x to the right and y upward, so rows go down.
// A plain value.
struct MosaicTile {
    engine::Vector2 m_position{};
    float m_side{};
};

class MosaicLayout {
public:
    static constexpr float GAP = 20.0f;
    static constexpr std::size_t TILES_PER_ROW = 3;

    explicit MosaicLayout(float a_width) noexcept;

    [[nodiscard]] float SmallSide() const noexcept { return m_small; }
    [[nodiscard]] float BigSide() const noexcept { return m_big; }
    [[nodiscard]] MosaicTile Tile(std::size_t a_index) const noexcept;
    // The rows' height for that many products, a gap below each row.
    [[nodiscard]] float ContentHeight(std::size_t a_count) const noexcept;

private:
    float m_small{};
    float m_big{};
};

} // namespace store
