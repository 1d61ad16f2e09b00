#pragma once

namespace tournament {

// How far the player has come through the own league, as a percent: the league's band of skill is a fifth
// of the maximum skill, league × step to (league + 1) × step.
//
//   const int shown = LobbyPercent(league, skill, maxSkill);      // the pyramid's eye: "99%"
//   const int summary = SummaryPercent(league, skill, maxSkill);  // the after-game summary's "12%"
//
// Rules only; no state.
class LeagueProgress {
public:
    LeagueProgress() = delete;

    // The position in the band, 0 to 100, clamped; 0 when the band is empty (a maximum skill below 5).
    [[nodiscard]] static double Position(int a_league, int a_skill, int a_maxSkill) noexcept;
    // 0 below a skill of 2; else rounded up, except above 99, where it is rounded down, so that only a
    // full band shows 100.
    [[nodiscard]] static int LobbyPercent(int a_league, int a_skill, int a_maxSkill) noexcept;
    // 0 below a skill of 2; else rounded to the nearest whole percent, halves to the even neighbour.
    [[nodiscard]] static int SummaryPercent(int a_league, int a_skill, int a_maxSkill) noexcept;
    // The summary's slider: the skill over the maximum as a real, clamped to 0..1; 0 without a maximum.
    [[nodiscard]] static float SliderValue(int a_skill, int a_maxSkill) noexcept;

    static constexpr int LEAGUE_COUNT{5};
    static constexpr int MIN_SHOWN_SKILL{2};
};

} // namespace tournament
