/*
 * Builds the localisation key of a level's title; level 3 gives
 * "Tournament_DefenseSection_TitleTopBox_03".
 */
#include "tournament/lobby/DifficultyTiers.h"

namespace tournament {

std::string LevelTitleKey(int a_level) {
    return "Tournament_DefenseSection_TitleTopBox_0" + std::to_string(a_level);
}

} // namespace tournament
