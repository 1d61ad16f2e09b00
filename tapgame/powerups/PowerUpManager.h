#pragma once

#include <memory>

#include "tapgame/powerups/IPowerUpManager.h"
#include "tapgame/powerups/PowerUpGroup.h"

namespace tapgame {

// Runs the four slots of a main game's power-ups, in slot order, skipping empty ones.
//
//   PowerUpManager manager(PowerUpGroup(PowerUps::PowerUpSword, PowerUps::None, PowerUps::None, PowerUps::None));
//   manager.PreloadNeededAssets(query);   // in the game model's constructor
//   manager.Initialize(model);            // when the query ends: the sword alone reads the touches
//   manager.Update();                     // every frame of WaitingForStart and Game
//
// With no weapon chosen, Initialize makes the plain tap the default weapon, which runs before the slots
// and is neither asked for assets nor locked. Main thread only; identity type.
class PowerUpManager final : public IPowerUpManager {
public:
    explicit PowerUpManager(PowerUpGroup a_powerUps);
    ~PowerUpManager() override;

    [[nodiscard]] const PowerUpGroup& PowerUps() const override { return m_powerUps; }
    [[nodiscard]] IPowerUp* DefaultWeapon() const override { return m_defaultWeapon.get(); }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void Initialize(MainGameModel& a_mainGameModel) override;
    void Update() override;
    // Every set notifies, also an unchanged value.
    void LockPowerUps(bool a_isLocked) override;

private:
    PowerUpGroup m_powerUps;
    std::unique_ptr<IPowerUp> m_defaultWeapon{};
};

} // namespace tapgame
