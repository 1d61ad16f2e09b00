#pragma once

namespace backend {

// The league a participation report's answer names.
enum class TournamentLeague : int {
    Bronce = 0,
    Silver = 1,
    Gold = 2,
    Jade = 3,
    Diamond = 4,
};

} // namespace backend
