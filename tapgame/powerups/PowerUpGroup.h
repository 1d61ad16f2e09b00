#pragma once

#include <vector>

#include "backend/dto/tapper/TournamentPowerUp.h"

namespace tapgame {

// The power-ups chosen for a main game, with their amounts; the navigator hands it to the game's
// power-up manager.
class PowerUpGroup {
public:
    std::vector<backend::TournamentPowerUp> m_powerUps;
};

} // namespace tapgame
