/*
 * Checks that a gameplay participation is read from the server's message data, and that its
 * printed form joins a fixed prefix, the tapper id and the taps.
 */
#include "backend/dto/tapper/ZVKGameplayTapperParticipationDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(ZVKGameplayTapperParticipationDTOTest, ReadsTheServerMessageDataAndPrintsIdAndTaps) {
    const auto participation = *engine::json::Deserialize<ZVKGameplayTapperParticipationDTO>(
        R"({"tapperId":"t1","taps":25,"score":140,"status":1,"pendingGolden":true})");

    EXPECT_EQ(participation.Score(), 140);
    EXPECT_EQ(participation.Status(), TapperParticipationStatus::Finished);
    EXPECT_TRUE(participation.PendingGolden());
    // The id "t1" and 25 taps are printed; the score 140 is not part of the text.
    EXPECT_EQ(participation.ToString(), "GameplayTapperParticipationDTO_t1_25");
}

TEST(ZVKGameplayTapperParticipationDTOTest, StartsWithScoreZero) {
    const ZVKGameplayTapperParticipationDTO participation;

    EXPECT_EQ(participation.Score(), 0);
    // An empty id leaves two underscores next to each other, followed by the default 0 taps.
    EXPECT_EQ(participation.ToString(), "GameplayTapperParticipationDTO__0");
}

} // namespace
} // namespace backend
