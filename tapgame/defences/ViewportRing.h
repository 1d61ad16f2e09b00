#pragma once

#include <cstddef>

#include "engine/math/Vector2.h"

namespace tapgame {

// Where the i-th of n chasers of a defence aims on the screen: the centre for one, otherwise a point of
// a circle around it, spaced by 360 / n whole degrees (the remainder dropped), the first to the right.
//
//   const engine::Vector2 aim = ViewportRing::Point(i, zombies, 0.3f);   // viewport units
//
// Main thread only.
class ViewportRing {
public:
    ViewportRing() = delete;

    [[nodiscard]] static engine::Vector2 Point(std::size_t a_index, std::size_t a_count, float a_radius);
};

} // namespace tapgame
