/*
 * Checks that the lobby profile is read from JSON, with its per-difficulty list, its ticket counts
 * by league and its skill values.
 */
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(PimboInfoAttackDefenseDTOTest, ReadsTheLobbyProfile) {
    const auto info = *engine::json::Deserialize<PimboInfoAttackDefenseDTO>(R"({
        "averageTaps": 180, "difficulty": 2, "dudidByDifficulty": [10, 20, 40],
        "ticketsNumber": {"bronze": 1, "silver": 2, "gold": 3, "platinum": 4, "diamond": 5},
        "lives": 2, "extraLives": 3, "maxSkill": 100, "skill": 64, "league": 3, "leaguePrize": 9
    })");

    EXPECT_EQ(info.Difficulty(), 2);
    EXPECT_EQ(info.DudidByDifficulty(), (std::vector<int>{10, 20, 40}));
    EXPECT_EQ(info.TicketsNumber().Platinum(), 4);
    EXPECT_EQ(info.TicketsNumber().Diamond(), 5);
    EXPECT_EQ(info.MaxSkill(), 100);
    EXPECT_EQ(info.Skill(), 64);
    // League number 3 reads as platinum in this enum.
    EXPECT_EQ(info.League(), League::platinum);
    // The total is computed from two keys of the answer: 2 lives plus 3 extra lives gives 5.
    EXPECT_EQ(info.TotalLives(), 5);
}

} // namespace
} // namespace backend
