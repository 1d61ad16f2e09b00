/*
 * Turns a power-up id into a newly made object behind the common interface. The object is only
 * constructed here: requesting its assets and initialising it are left to the caller, who also has
 * to expect null for the empty slot.
 */
#include "tapgame/powerups/PowerUpTranslator.h"

#include <stdexcept>
#include <string>

#include "tapgame/powerups/PowerUpBazooka.h"
#include "tapgame/powerups/PowerUpBoomerang.h"
#include "tapgame/powerups/PowerUpDance.h"
#include "tapgame/powerups/PowerUpFrozenTime.h"
#include "tapgame/powerups/PowerUpMines.h"
#include "tapgame/powerups/PowerUpNuke.h"
#include "tapgame/powerups/PowerUpSamurai.h"
#include "tapgame/powerups/PowerUpSword.h"

namespace tapgame {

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
        return std::make_shared<PowerUpSamurai>();
    case PowerUps::PowerUpFrozenTime:
        return std::make_shared<PowerUpFrozenTime>();
    case PowerUps::PowerUpMines:
        return std::make_shared<PowerUpMines>();
    case PowerUps::Boomerang:
        return std::make_shared<PowerUpBoomerang>();
    }
    // The switch has no default, so a number cast to the enum without a matching case, such as 9,
    // ends up here and is named in the message. A new id needs its own case above and a wider
    // range in this text.
    throw std::out_of_range("PowerUpTranslator::Translator: power-up id " +
                            std::to_string(static_cast<int>(a_powerUp)) +
                            " is out of the range of valid values (0 to 8). Parameter name: a_powerUp");
}

} // namespace tapgame
