#pragma once

#include <utility>
#include <vector>

namespace arcade {

// The kinds of the Shooter's enemies. The Giant is built but no wave holds one.
enum class SpaceEnemyType : int {
    Generic = 0,
    Berserker = 1,
    Flash = 2,
    Healer = 3,
    Tank = 4,
    Giant = 5,
};

// A wave: how many enemies of each kind, in the order they spawn. A kind may be listed with 0.
using ShooterWave = std::vector<std::pair<SpaceEnemyType, int>>;

} // namespace arcade
