#pragma once

namespace backend {

// The player's league, shared by the profiles, the rankings and the tournament records.
enum class League : int {
    bronze = 0,
    silver = 1,
    gold = 2,
    platinum = 3,
    diamond = 4,
};

} // namespace backend
