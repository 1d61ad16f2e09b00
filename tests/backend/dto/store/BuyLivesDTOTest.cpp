/*
 * Reads the answer behind the lives panel and checks its fields and the total derived from them.
 */
#include "backend/dto/store/BuyLivesDTO.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(BuyLivesDTOTest, ReadsTheLivesPanelAnswer) {
    const auto lives = *engine::json::Deserialize<BuyLivesDTO>(
        R"({"moneyPending":3.25,"lives":1,"extraLives":2,"timerLives":1700000000000,)"
        R"("livesPrices":[0.99,2.49,4.99],"invitationCode":"K7"})");

    EXPECT_EQ(lives.MoneyPending(), 3.25f);
    // The total adds lives and extra lives: 1 + 2 = 3.
    EXPECT_EQ(lives.TotalLives(), 3);
    EXPECT_EQ(lives.TimerLives(), 1700000000000.0);
    // The expected prices are float literals, since 0.99 as a double would not equal the stored
    // float.
    EXPECT_EQ(lives.LivesPrices(), (std::vector<float>{0.99f, 2.49f, 4.99f}));
    EXPECT_EQ(lives.InvitationCode(), "K7");
}

} // namespace
} // namespace backend
