/*
 * Checks that a donation ranking with one player is read from JSON, including both money amounts,
 * the position and the terms-of-service flag.
 */
#include "backend/dto/tapper/ConscienceRankingDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(ConscienceRankingDTOTest, ReadsTheDonationRanking) {
    const auto conscience = *engine::json::Deserialize<ConscienceRankingDTO>(
        R"({"players":[{"playerId":"p1","userName":"kind","moneyDonated":3.5,"moneyWon":7,"position":1,)"
        R"("tappersPlayed":12,"isUpToDateTermsOfService":true}]})");

    // Asserting the size first stops the test before the indexing below could reach past an empty
    // list.
    ASSERT_EQ(conscience.Players().size(), 1u);
    EXPECT_EQ(conscience.Players()[0].UserName(), "kind");
    EXPECT_EQ(conscience.Players()[0].MoneyDonated(), 3.5f);
    // The whole number 7 in the answer is accepted for a float field.
    EXPECT_EQ(conscience.Players()[0].MoneyWon(), 7.0f);
    EXPECT_EQ(conscience.Players()[0].Position(), 1);
    EXPECT_TRUE(conscience.Players()[0].IsUpToDateTermsOfService());
}

} // namespace
} // namespace backend
