/*
 * Checks that a general ranking row is read from JSON with its player id, name and position; the
 * row leaves out the donation and terms-of-service keys.
 */
#include "backend/dto/tapper/GeneralRankingDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(GeneralRankingDTOTest, ReadsTheGeneralRanking) {
    const auto general = *engine::json::Deserialize<GeneralRankingDTO>(
        R"({"players":[{"playerId":"p2","userName":"fast","moneyWon":99,"position":3,"tappersPlayed":8}]})");

    ASSERT_EQ(general.Players().size(), 1u);
    EXPECT_EQ(general.Players()[0].PlayerId(), "p2");
    EXPECT_EQ(general.Players()[0].UserName(), "fast");
    EXPECT_EQ(general.Players()[0].Position(), 3);
}

} // namespace
} // namespace backend
