#pragma once

#include "engine/core/Lifetime.h"
#include "tapgame/powerups/IPowerUp.h"

namespace tapgame {

// The base of every power-up and its three kinds. It holds the cooldown (ready at 1) and the lock, and
// the pause that weapons read; the kinds answer Type, and each power-up the rest.
//
//   class PowerUpNuke final : public SingleUsePowerUp {
//       void Activate() override { GetCooldown().SetValue(0.0f); Launch(); }   // spend first, then act
//   };
//
// Main thread only; identity type.
class PowerUp : public IPowerUp {
public:
    [[nodiscard]] frame::ZVKReactiveProperty<float>& GetCooldown() final { return m_cooldown; }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& SetLocked() final { return m_locked; }
    void Pause(bool a_doPause) final { m_paused = a_doPause; }
    [[nodiscard]] bool IsPaused() const noexcept { return m_paused; }
    // Asset callbacks and the timelines the power-up starts reach it only while it lives.
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

protected:
    PowerUp() = default;

private:
    frame::ZVKReactiveProperty<float> m_cooldown{1.0f};
    frame::ZVKReactiveProperty<bool> m_locked{false};
    bool m_paused{};
    engine::Lifetime m_lifetime;
};

// A weapon acts on touches for the whole game; its button does nothing and its cooldown stays full.
class WeaponPowerUp : public PowerUp {
public:
    [[nodiscard]] PowerUpType Type() const final { return PowerUpType::Weapon; }
    void Activate() final {}
};

// A single-use power-up works once per game: nothing refills the cooldown its Activate spends.
class SingleUsePowerUp : public PowerUp {
public:
    [[nodiscard]] PowerUpType Type() const final { return PowerUpType::SingleUse; }
};

} // namespace tapgame
