#pragma once

#include <string>

namespace tournament {

// The defence difficulty in tiers of twenty, as the lobby's reward panels and the rival's level show it.
//
//   const int tier = DifficultyTier(dto.Difficulty());          // 0 for 0..19, 1 for 20..39, …
//   const std::optional<int> highlighted = SwitchInt(tier);      // the reward panel of that tier
//
// Plain functions; no state.
constexpr int DIFFICULTY_PER_TIER{20};
constexpr int REWARD_PANEL_COUNT{5};

[[nodiscard]] constexpr int DifficultyTier(int a_difficulty) noexcept {
    return a_difficulty / DIFFICULTY_PER_TIER;
}

// The reward panel that tier highlights: tiers 0 to 3 count down from panel 4, tiers 4 and 5 both take
// panel 0, and any other value is kept as it is, so that a tier above 5 highlights none of the five.
[[nodiscard]] constexpr int SwitchInt(int a_tier) noexcept {
    switch (a_tier) {
    case 0:
        return 4;
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 1;
    case 4:
    case 5:
        return 0;
    default:
        return a_tier;
    }
}

// Where the defence list scrolls: tier 4 is the top of the list, tier 0 its bottom; higher tiers scroll
// past the top, as the list does.
[[nodiscard]] constexpr float DefenseScrollPosition(int a_difficulty) noexcept {
    return static_cast<float>(DifficultyTier(a_difficulty)) * 0.25f;
}

// The rival's level by its difficulty: tiers 0 to 5 read 5, 4, 3, 2, 1, 1; any other tier is its own level.
[[nodiscard]] constexpr int OpponentLevel(int a_difficulty) noexcept {
    constexpr int levels[]{5, 4, 3, 2, 1, 1};
    const int tier = DifficultyTier(a_difficulty);
    return tier >= 0 && tier < 6 ? levels[tier] : tier;
}

// The key of a level's title, "Tournament_DefenseSection_TitleTopBox_0" followed by the level.
[[nodiscard]] std::string LevelTitleKey(int a_level);

} // namespace tournament
