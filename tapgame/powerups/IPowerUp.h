#pragma once

#include "frame/reactive/ZVKReactiveProperty.h"
#include "services/assetbundles/IABPreloadable.h"
#include "tapgame/powerups/PowerUps.h"

namespace tapgame {

class MainGameModel;

// One of the player's power-ups in a main game: its assets are loaded in the game's query, it is
// initialised with the game, run every frame from the waiting state to the end, and killed when the game
// ends. PowerUp is its base.
//
//   for (const std::shared_ptr<IPowerUp>& powerUp : group)
//       if (powerUp && powerUp->GetCooldown().Value() == 1.0f) powerUp->Activate();   // what a button does
//
// Cooldown is 1 when ready, 0 just after use and in between while it recharges. Locked is read only by
// the canvas: a locked power-up still runs and can still be activated. Main thread only; identity type.
class IPowerUp : public services::IABPreloadable {
public:
    [[nodiscard]] virtual PowerUps WhatPowerUp() const = 0;
    [[nodiscard]] virtual frame::ZVKReactiveProperty<float>& GetCooldown() = 0;
    // Sets nothing itself: callers set the value or subscribe through the property.
    [[nodiscard]] virtual frame::ZVKReactiveProperty<bool>& SetLocked() = 0;
    [[nodiscard]] virtual PowerUpType Type() const = 0;
    virtual void Initialize(MainGameModel& a_mainGameModel) = 0;
    virtual void Activate() = 0;
    virtual void Update() = 0;
    // Stops what the power-up has running and removes its scene objects; never refills Cooldown.
    virtual void KillAndRestart() = 0;
    // Only weapons read it: a paused weapon ignores new touches.
    virtual void Pause(bool a_doPause) = 0;
};

} // namespace tapgame
