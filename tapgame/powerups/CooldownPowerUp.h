#pragma once

#include "tapgame/powerups/PowerUp.h"

namespace tapgame {

// A power-up used from its button that then recharges: each frame its cooldown moves towards 1 by the
// scaled frame time over the full recharge time, so a recharge from 0 takes exactly CooldownTime seconds
// of game time and ends exactly at 1.0. The world-speed factor of the main game does not slow it.
//
//   class PowerUpMines final : public CooldownPowerUp {
//   public:
//       PowerUpMines() : CooldownPowerUp(12.0f) {}
//       void Activate() override { GetCooldown().SetValue(0.0f); Throw(); }
//   protected:
//       void CustomUpdate() override { … }   // every frame, after the recharge step
//   };
//
// Main thread, with a current runtime; identity type.
class CooldownPowerUp : public PowerUp {
public:
    [[nodiscard]] PowerUpType Type() const final { return PowerUpType::Cooldown; }
    // The recharge step, then CustomUpdate.
    void Update() final;

    [[nodiscard]] float CooldownTime() const noexcept { return m_cooldownTime; }
    // A power-up clears it to hold its recharge (the boomerang while it flies) and sets it again later.
    [[nodiscard]] bool AllowRecharge() const noexcept { return m_allowRecharge; }
    void SetAllowRecharge(bool a_allow) noexcept { m_allowRecharge = a_allow; }

protected:
    // Throws std::invalid_argument for a recharge time that is not positive.
    explicit CooldownPowerUp(float a_cooldownTime);

    // The power-up's own per-frame work; runs every frame, recharging or not.
    virtual void CustomUpdate() = 0;

private:
    float m_cooldownTime{};
    bool m_allowRecharge{true};
};

} // namespace tapgame
