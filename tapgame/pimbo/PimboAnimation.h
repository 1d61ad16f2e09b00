#pragma once

namespace tapgame {

// What the game last asked the character's animator to play.
enum class PimboAnimation : int {
    Idle = 0,
    Intro = 1,
    Hit = 2,
    Dancing = 3,
    Zombie = 4,
    End = 5,
};

} // namespace tapgame
