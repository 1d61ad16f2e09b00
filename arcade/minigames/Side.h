#pragma once

namespace arcade {

// The side of a two-handed control of the arcade games: the Shooter's left and right lasers.
enum class Side : int {
    Left = 0,
    Right = 1,
};

} // namespace arcade
