#pragma once

namespace tapgame {

// The power-up ids. Each equals the power-up's sub-category id in store category 2, so the server's
// selection reaches the game unchanged.
enum class PowerUps : int {
    None = 0, // an empty slot; also the id of the plain tap
    PowerUpBazooka = 1,
    PowerUpSword = 2,
    PowerUpNuke = 3,
    PowerUpSamurai = 4,
    PowerUpDance = 5,
    PowerUpFrozenTime = 6,
    PowerUpMines = 7,
    Boomerang = 8,
};

// What a power-up does for the player. The numbers also index the canvas's kind icons.
enum class PowerUpType : int {
    Weapon = 0,    // replaces the plain tap and acts on touches for the whole game
    Cooldown = 1,  // used from its button, then recharges over a fixed time
    SingleUse = 2, // works once per game
};

} // namespace tapgame
