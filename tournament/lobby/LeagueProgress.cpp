/*
 * Turns a skill value into league progress for display. Both percent methods take the unrounded
 * figure from Position and differ only in rounding, while SliderValue ignores leagues.
 */
#include "tournament/lobby/LeagueProgress.h"

#include <algorithm>
#include <cmath>

namespace tournament {

double LeagueProgress::Position(int a_league, int a_skill, int a_maxSkill) noexcept {
    // Whole-number division: a maximum of 1000 gives bands of 200, so league 2 with skill 450 lies
    // between 400 and 600, at 25.
    const int step = a_maxSkill / LEAGUE_COUNT;
    const double from = static_cast<double>(a_league) * step;
    const double to = static_cast<double>(a_league + 1) * step;
    if (from == to) return 0.0;
    return std::clamp((static_cast<double>(a_skill) - from) / (to - from), 0.0, 1.0) * 100.0;
}

int LeagueProgress::LobbyPercent(int a_league, int a_skill, int a_maxSkill) noexcept {
    if (a_skill < MIN_SHOWN_SKILL) return 0;
    const double position = Position(a_league, a_skill, a_maxSkill);
    // 98.2 shows as 99, and so does 99.7.
    return static_cast<int>(position <= 99.0 ? std::ceil(position) : std::floor(position));
}

int LeagueProgress::SummaryPercent(int a_league, int a_skill, int a_maxSkill) noexcept {
    if (a_skill < MIN_SHOWN_SKILL) return 0;
    // nearbyint follows the default rounding mode, to nearest with halves to even.
    return static_cast<int>(std::nearbyint(Position(a_league, a_skill, a_maxSkill)));
}

float LeagueProgress::SliderValue(int a_skill, int a_maxSkill) noexcept {
    if (a_maxSkill <= 0) return 0.0f;
    return std::clamp(static_cast<float>(a_skill) / static_cast<float>(a_maxSkill), 0.0f, 1.0f);
}

} // namespace tournament
