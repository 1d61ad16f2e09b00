#pragma once

namespace home {

// The tournament state as the home shows it. Undefined is the holders' value for "no state yet".
enum class ZVKGameState : int {
    Undefined = -1,
    ActiveUnplayed = 0,
    ActivePlayedWithRetries = 1,
    ActivePlayedNoRetries = 2,
    Inactive = 3,
    WaitingResults = 4,
};

} // namespace home
