/*
 * Reads one level result from JSON and checks it through the getters: medal codes become enum
 * values, 3 for Gold and 2 for Silver, and the key maxScore is read back through NewMaxScore.
 */
#include "backend/dto/arcade/ArcadeLevelCompletedDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(ArcadeLevelCompletedDTOTest, ReadsALevelResult) {
    const auto completed = *engine::json::Deserialize<ArcadeLevelCompletedDTO>(
        R"({"dudid":25,"oldMaxScore":80,"maxScore":125,"medalType":3,"maxMedalType":2,)"
        R"("tapsToMedal":[{"bronze":50,"silver":80,"gold":120}]})");

    EXPECT_EQ(completed.Dudid(), 25);
    EXPECT_EQ(completed.OldMaxScore(), 80);
    EXPECT_EQ(completed.NewMaxScore(), 125);
    EXPECT_EQ(completed.MedalType(), MedalType::Gold);
    EXPECT_EQ(completed.MaxMedalType(), MedalType::Silver);
    EXPECT_EQ(completed.TapsToMedal().at(0).Gold(), 120);
}

} // namespace
} // namespace backend
