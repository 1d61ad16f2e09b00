#pragma once

#include <memory>

#include "tapgame/powerups/PowerUps.h"

namespace tapgame {

class IPowerUp;

// Makes the power-up of an id.
//
//   std::shared_ptr<IPowerUp> mines = PowerUpTranslator::Translator(PowerUps::PowerUpMines);
//
// Main thread only.
class PowerUpTranslator {
public:
    PowerUpTranslator() = delete;

    // Null for None, a new power-up with its defaults for 1 to 8; any other value throws std::out_of_range
    // naming "a_powerUp".
    [[nodiscard]] static std::shared_ptr<IPowerUp> Translator(PowerUps a_powerUp);
};

} // namespace tapgame
