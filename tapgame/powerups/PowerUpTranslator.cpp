#include "tapgame/powerups/PowerUpTranslator.h"

#include <stdexcept>
#include <string>

#include "services/assetbundles/AssetBundleQuery.h"
#include "tapgame/powerups/CooldownPowerUp.h"
#include "tapgame/powerups/PowerUp.h"
#include "tapgame/powerups/PowerUpBazooka.h"
#include "tapgame/powerups/PowerUpDance.h"
#include "tapgame/powerups/PowerUpFrozenTime.h"
#include "tapgame/powerups/PowerUpMines.h"
#include "tapgame/powerups/PowerUpNuke.h"
#include "tapgame/powerups/PowerUpSword.h"

namespace tapgame {
namespace {

// Seconds of a full recharge of each cooldown power-up.
constexpr float SAMURAI_COOLDOWN_TIME = 47.5f;
constexpr float BOOMERANG_COOLDOWN_TIME = 3.0f;

// A power-up of the frame with its id, its kind and its recharge, whose effect comes with the power-up's
// own class: it needs no assets, keeps its game and spends its charge when activated, so that a game
// shows, recharges and locks it like any other. Each power-up's class takes its row below when it is
// built.
template <typename Kind> class PowerUpCharge : public Kind {
public:
    template <typename... KindArguments>
    explicit PowerUpCharge(PowerUps a_powerUp, KindArguments... a_kindArguments)
        : Kind(a_kindArguments...), m_powerUp(a_powerUp) {}

    [[nodiscard]] PowerUps WhatPowerUp() const override { return m_powerUp; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override { return a_query; }
    void Initialize(MainGameModel& a_mainGameModel) override { m_mainGameModel = &a_mainGameModel; }
    void KillAndRestart() override {}

private:
    PowerUps m_powerUp;
    MainGameModel* m_mainGameModel{};
};

class CooldownCharge final : public PowerUpCharge<CooldownPowerUp> {
public:
    using PowerUpCharge::PowerUpCharge;
    void Activate() override { GetCooldown().SetValue(0.0f); }

protected:
    void CustomUpdate() override {}
};

} // namespace

std::shared_ptr<IPowerUp> PowerUpTranslator::Translator(PowerUps a_powerUp) {
    switch (a_powerUp) {
    case PowerUps::None:
        return nullptr;
    case PowerUps::PowerUpBazooka:
        return std::make_shared<PowerUpBazooka>();
    case PowerUps::PowerUpSword:
        return std::make_shared<PowerUpSword>();
    case PowerUps::PowerUpNuke:
        return std::make_shared<PowerUpNuke>();
    case PowerUps::PowerUpDance:
        return std::make_shared<PowerUpDance>();
    case PowerUps::PowerUpSamurai:
        return std::make_shared<CooldownCharge>(a_powerUp, SAMURAI_COOLDOWN_TIME);
    case PowerUps::PowerUpFrozenTime:
        return std::make_shared<PowerUpFrozenTime>();
    case PowerUps::PowerUpMines:
        return std::make_shared<PowerUpMines>();
    case PowerUps::Boomerang:
        return std::make_shared<CooldownCharge>(a_powerUp, BOOMERANG_COOLDOWN_TIME);
    }
    throw std::out_of_range("PowerUpTranslator::Translator: power-up id " +
                            std::to_string(static_cast<int>(a_powerUp)) +
                            " is out of the range of valid values (0 to 8). Parameter name: a_powerUp");
}

} // namespace tapgame
