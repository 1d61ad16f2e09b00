#pragma once

namespace backend {

// Where the current tournament stands for the player.
enum class CurrentTapperStatus : int {
    onGoing = 0,
    Played = 1,
    WaitingResults = 2,
};

} // namespace backend
