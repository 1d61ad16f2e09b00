/*
 * Passes preloading, initialising, updating and locking on to the slots that hold a power-up.
 * Initialize also settles who reads plain taps: it looks at the whole group before it decides on a
 * fallback weapon, which Update then drives ahead of the slots.
 */
#include "tapgame/powerups/PowerUpManager.h"

#include <utility>

#include "tapgame/frame/RegularTapDetection.h"
#include "tapgame/powerups/IPowerUp.h"

namespace tapgame {

PowerUpManager::PowerUpManager(PowerUpGroup a_powerUps) : m_powerUps(std::move(a_powerUps)) {}

PowerUpManager::~PowerUpManager() = default;

services::AssetBundleQuery& PowerUpManager::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    for (const std::shared_ptr<IPowerUp>& powerUp : m_powerUps)
        if (powerUp) powerUp->PreloadNeededAssets(a_query);
    return a_query;
}

void PowerUpManager::Initialize(MainGameModel& a_mainGameModel) {
    bool weaponChosen = false;
    for (const std::shared_ptr<IPowerUp>& powerUp : m_powerUps) {
        if (!powerUp) continue;
        powerUp->Initialize(a_mainGameModel);
        // Initialising stays outside this short-circuited test, so a weapon found in an early slot
        // does not keep later slots from being initialised.
        weaponChosen = weaponChosen || powerUp->Type() == PowerUpType::Weapon;
    }
    if (weaponChosen) return;
    m_defaultWeapon = std::make_unique<RegularTapDetection>();
    m_defaultWeapon->Initialize(a_mainGameModel);
}

void PowerUpManager::Update() {
    if (m_defaultWeapon) m_defaultWeapon->Update();
    for (const std::shared_ptr<IPowerUp>& powerUp : m_powerUps)
        if (powerUp) powerUp->Update();
}

void PowerUpManager::LockPowerUps(bool a_isLocked) {
    for (const std::shared_ptr<IPowerUp>& powerUp : m_powerUps)
        if (powerUp) powerUp->SetLocked().SetValue(a_isLocked);
}

} // namespace tapgame
