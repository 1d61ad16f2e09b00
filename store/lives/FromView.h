#pragma once

namespace store {

// Which screen opened the lives panel, which decides what follows a purchase.
enum class FromView : int {
    Empty = -1,
    Home = 0,
    TournamentIntro = 1,
};

} // namespace store
