#pragma once

namespace tapgame {

// The games of the app. The same numbers are the arcade level numbers reported to the backend, and the
// arcade panels index their per-game lists with them, so they must not change.
enum class ZVKMiniGames : int {
    Main = -2,     // the tournament game, never on the arcade map
    Tutorial = -1, // the tutorial game, never on the arcade map
    Empty = 0,     // no game: the chest's panel
    Classic = 1,
    Protector = 2,
    Recycle = 3,
    Booster = 4,
    Shooter = 5,
};

} // namespace tapgame
