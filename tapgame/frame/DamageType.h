#pragma once

namespace tapgame {

// How a weapon hits: what a power-up passes to a hittable object.
enum class DamageType : int {
    Regular = 0,
    Slash = 1,
    Explosive = 2,
};

} // namespace tapgame
