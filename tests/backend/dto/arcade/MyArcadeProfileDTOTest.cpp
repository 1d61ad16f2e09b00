/*
 * Reads an arcade profile with one world from JSON and follows the nesting down to the single
 * levels, checking scores, medal thresholds and medal codes on the way.
 */
#include "backend/dto/arcade/MyArcadeProfileDTO.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(MyArcadeProfileDTOTest, ReadsTheArcadeProfile) {
    const auto profile = *engine::json::Deserialize<MyArcadeProfileDTO>(R"({
        "medalsTotal": {"bronze": 3, "silver": 1, "gold": 0},
        "worlds": [{
            "world": 1, "levelUnlocked": 3,
            "tapsToMedal": [{"bronze": 50, "silver": 80, "gold": 120}, {"bronze": 60, "silver": 90, "gold": 130}],
            "medalsToAccess": [{"bronze": 0, "silver": 0, "gold": 0}, {"bronze": 1, "silver": 0, "gold": 0}],
            "levels": [{"level": 1, "score": 95, "medalAchieved": 2, "lastScore": 70},
                       {"level": 2, "score": 10, "medalAchieved": 0, "lastScore": 10}]
        }]
    })");

    // ASSERT, not EXPECT: the next line indexes the vector, which would be undefined if it were
    // empty.
    ASSERT_EQ(profile.Worlds().size(), 1u);
    const ArcadeProfileWorld& world = profile.Worlds()[0];
    EXPECT_EQ(world.World(), 1);
    EXPECT_EQ(world.LevelUnlocked(), 3);
    // Medals takes bronze, silver and gold in that order, and the vector keeps the order of the
    // JSON array.
    EXPECT_EQ(world.TapsToMedal(), (std::vector<Medals>{{50, 80, 120}, {60, 90, 130}}));
    EXPECT_EQ(world.MedalsToAccess()[1], (Medals{1, 0, 0}));
    ASSERT_EQ(world.Levels().size(), 2u);
    EXPECT_EQ(world.Levels()[0].Score(), 95);
    EXPECT_EQ(world.Levels()[0].MedalAchieved(), MedalType::Silver);
    EXPECT_EQ(world.Levels()[0].LastScore(), 70);
    // Code 0 is a value of its own, None, where level 1 has code 2 for Silver.
    EXPECT_EQ(world.Levels()[1].MedalAchieved(), MedalType::None);
}

} // namespace
} // namespace backend
