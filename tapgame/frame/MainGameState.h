#pragma once

namespace tapgame {

// The state of every tap game, from the model's construction to the end of the countdown.
enum class MainGameState : int {
    Preloading = 0,      // model built, assets loading
    Intro = 1,           // the character flies in
    WaitingForStart = 2, // the character waits in front of the player; the first scoring tap starts the game
    Game = 3,            // the countdown runs
    End = 4,             // the countdown reached zero; final
};

} // namespace tapgame
