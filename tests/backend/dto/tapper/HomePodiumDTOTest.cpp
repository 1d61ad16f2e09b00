/*
 * Checks that the podium's winners are read in the order sent, each with the list of accessories
 * worn.
 */
#include "backend/dto/tapper/HomePodiumDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(HomePodiumDTOTest, ReadsTheWinnersWithTheirOutfits) {
    const auto podium = *engine::json::Deserialize<HomePodiumDTO>(
        R"({"podiumItems":[{"userName":"gold","accessories":[{"categoryId":3,"subcategoryId":3,"itemId":2}]},)"
        R"({"userName":"silver","accessories":[]}]})");

    ASSERT_EQ(podium.PodiumItems().size(), 2u);
    EXPECT_EQ(podium.PodiumItems()[0].UserName(), "gold");
    EXPECT_EQ(podium.PodiumItems()[0].Accessories().at(0), (StoreItemIdentifier{3, 3, 2}));
    // An empty accessories list is a valid outfit and must not drop the winner from the podium.
    EXPECT_TRUE(podium.PodiumItems()[1].Accessories().empty());
}

} // namespace
} // namespace backend
