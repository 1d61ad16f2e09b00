/*
 * Checks a tapper's pending result as read from JSON, and the rule that winning depends on the
 * prize alone.
 */
#include "backend/dto/tapper/TapperResultDTO.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(TapperResultDTOTest, HasWonOnlyWithAPrize) {
    // A dudid of 5 with no prize is not a win.
    EXPECT_FALSE(TapperResultDTO(5, {}, TicketsNumber(), 0.0f).HasWon());
    // Conversely, a prize of 0.01 is a win with nothing else gained.
    EXPECT_TRUE(TapperResultDTO(0, {}, TicketsNumber(), 0.01f).HasWon());
}

TEST(TapperResultDTOTest, ReadsThePendingResult) {
    const auto result = *engine::json::Deserialize<TapperResultDTO>(
        R"({"dudid":30,"powerUps":[{"categoryId":2,"subcategoryId":1,"itemId":1}],"ticketsNumber":{"bronze":2},)"
        R"("prize":2.5})");

    EXPECT_EQ(result.Dudid(), 30);
    EXPECT_EQ(result.PowerUps(), (std::vector<StoreItemIdentifier>{{2, 1, 1}}));
    EXPECT_EQ(result.TicketsNumber().Bronze(), 2);
    EXPECT_EQ(result.Prize(), 2.5f);
    EXPECT_TRUE(result.HasWon());
}

} // namespace
} // namespace backend
