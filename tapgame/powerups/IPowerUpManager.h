#pragma once

#include "services/assetbundles/IABPreloadable.h"

namespace tapgame {

class IPowerUp;
class MainGameModel;
class PowerUpGroup;

// The power-ups a main game was given, and their use during the game: their assets go into the game's
// query, they are initialised with the game, run every frame of the waiting state and of play, and are
// locked and unlocked by the defences. PowerUpManager implements it. Main thread only.
class IPowerUpManager : public services::IABPreloadable {
public:
    [[nodiscard]] virtual const PowerUpGroup& PowerUps() const = 0;
    // The plain tap when no slot holds a weapon, once initialised; null otherwise.
    [[nodiscard]] virtual IPowerUp* DefaultWeapon() const = 0;
    virtual void Initialize(MainGameModel& a_mainGameModel) = 0;
    virtual void Update() = 0;
    virtual void LockPowerUps(bool a_isLocked) = 0;
};

} // namespace tapgame
