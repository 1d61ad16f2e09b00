/*
 * Checks that an opponent's name, difficulty and outfit are read from JSON, and that a malformed
 * outfit throws instead of yielding an empty one.
 */
#include "backend/dto/tapper/PimboOponentDTO.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

namespace backend {
namespace {

TEST(PimboOponentDTOTest, ReadsTheOpponentAnswerWithItsOutfit) {
    const PimboOponentDTO opponent = *engine::json::Deserialize<PimboOponentDTO>(R"({
        "userName": "rival", "difficulty": 3,
        "dressedAccessories": [{"categoryId": 3, "subcategoryId": 1, "itemId": 7},
                               {"categoryId": 3, "subcategoryId": 2, "itemId": 15}]
    })");

    EXPECT_EQ(opponent.UserName(), "rival");
    EXPECT_EQ(opponent.Difficulty(), 3);
    // Comparing the whole vector checks the number of accessories and their order along with the
    // ids.
    EXPECT_EQ(opponent.DressedAccessories(), (std::vector<StoreItemIdentifier>{{3, 1, 7}, {3, 2, 15}}));
}

TEST(PimboOponentDTOTest, AnOutfitThatIsNotAListIsAJsonError) {
    // An empty object is not taken for an empty list.
    EXPECT_THROW(static_cast<void>(engine::json::Deserialize<PimboOponentDTO>(R"({"dressedAccessories":{}})")),
                 engine::json::JsonError);
    // The list itself is valid here, but its element is a number where an identifier object
    // belongs.
    EXPECT_THROW(static_cast<void>(engine::json::Deserialize<PimboOponentDTO>(R"({"dressedAccessories":[1]})")),
                 engine::json::JsonError);
}

} // namespace
} // namespace backend
