/*
 * Checks how store category answers are read from JSON into typed records. The container is a
 * template whose item type decides which extra fields an item carries, such as an accessory's
 * state or a power-up's amount. The tests parse a literal answer and compare what the accessors
 * return, and the last one expects a throw for a value of the wrong kind.
 */
#include "backend/dto/store/StoreCategoryDTO.h"

#include <gtest/gtest.h>

#include "backend/dto/store/StoreItem.h"
#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

namespace backend {
namespace {

using store::StoreItemAccessoryState;

TEST(StoreCategoryDTOTest, ReadsTheAccessoriesCategory) {
    const auto category = *engine::json::Deserialize<StoreCategoryDTO<StoreItemAccessory>>(R"({
        "subcategories": [{"categoryId": 3, "subcategoryId": 1}, {"categoryId": 3, "subcategoryId": 2}],
        "items": [{"categoryId": 3, "subcategoryId": 1, "itemId": 7, "price": 120, "state": 3},
                  {"categoryId": 3, "subcategoryId": 2, "itemId": 2, "price": 80.5, "state": 0}]
    })");

    ASSERT_EQ(category.Subcategories().size(), 2u);
    EXPECT_EQ(category.Subcategories()[1], (StoreSubcategory{3, 2}));
    ASSERT_EQ(category.Items().size(), 2u);
    // State number 3 must become Equiped, and the whole number 120 must equal the price passed to
    // the constructor.
    EXPECT_EQ(category.Items()[0], (StoreItemAccessory(3, 1, 7, 120, StoreItemAccessoryState::Equiped)));
    EXPECT_EQ(category.Items()[1].Price(), 80.5f);
    EXPECT_FALSE(category.Items()[1].Owned());
}

TEST(StoreCategoryDTOTest, ReadsThePowerUpAndDudidCategories) {
    const auto powerUps = *engine::json::Deserialize<StoreCategoryDTO<StoreItemPowerUp>>(
        R"({"subcategories":[],"items":[{"categoryId":2,"subcategoryId":6,"itemId":1,"price":40,"amount":3}]})");
    // The checked at() makes an empty list fail with an exception instead of an invalid read.
    EXPECT_EQ(powerUps.Items().at(0).Amount(), 3);

    const auto packs = *engine::json::Deserialize<StoreSubcategoryDTO<StoreItemLux>>(
        R"({"items":[{"categoryId":1,"subcategoryId":1,"itemId":2,"price":199}]})");
    EXPECT_EQ(packs.Items().at(0), StoreItemLux(1, 1, 2, 199));
}

TEST(StoreCategoryDTOTest, AnItemOfTheWrongKindIsAJsonError) {
    // The price is a text where a number belongs; the cast to void discards a result that is never
    // expected.
    EXPECT_THROW(static_cast<void>(engine::json::Deserialize<StoreCategoryDTO<StoreItemAccessory>>(
                     R"({"items":[{"categoryId":3,"price":"free"}]})")),
                 engine::json::JsonError);
}

} // namespace
} // namespace backend
