#pragma once

namespace backend {

// The state of a multiplayer mini-game instance.
enum class MiniGameInstanceStatus : int {
    Empty = 0,
    Finished = 2,
};

} // namespace backend
