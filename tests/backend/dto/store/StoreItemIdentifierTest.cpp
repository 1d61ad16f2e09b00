/*
 * Checks the three-number identifier of a store item: null-tolerant comparison, construction from
 * a full store item, its JSON list form, and the asset names derived from it.
 */
#include "backend/dto/store/StoreItemIdentifier.h"

#include <gtest/gtest.h>

#include "backend/dto/store/AssetBundleTuple.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(StoreItemIdentifierTest, SameAsTreatsTwoAbsentIdentifiersAsTheSame) {
    const StoreItemIdentifier item{1, 2, 3};
    const StoreItemIdentifier same{1, 2, 3};
    const StoreItemIdentifier other{1, 2, 4};

    // Two null pointers count as the same and a single null never matches, so callers can compare
    // optional items without checking first.
    EXPECT_TRUE(StoreItemIdentifier::SameAs(nullptr, nullptr));
    EXPECT_FALSE(StoreItemIdentifier::SameAs(nullptr, &item));
    EXPECT_FALSE(StoreItemIdentifier::SameAs(&item, nullptr));
    EXPECT_TRUE(StoreItemIdentifier::SameAs(&item, &same));
    EXPECT_FALSE(StoreItemIdentifier::SameAs(&item, &other));
}

TEST(StoreItemIdentifierTest, ComesFromAStoreItemsIds) {
    // Only the three ids are taken over; the price 250 plays no part in the identity.
    const StoreItemIdentifier identifier(StoreItem(3, 1, 7, 250));

    EXPECT_EQ(identifier, (StoreItemIdentifier{3, 1, 7}));
}

TEST(StoreItemIdentifierTest, TheOutfitAttributeIsAListOfIdentifiers) {
    const StoreItemIdentifierList outfit({{3, 1, 7}, {3, 2, 4}});

    EXPECT_EQ(
        engine::json::Serialize(outfit),
        R"({"items":[{"categoryId":3,"subcategoryId":1,"itemId":7},{"categoryId":3,"subcategoryId":2,"itemId":4}]})");
}

TEST(StoreItemIdentifierTest, AsQueryFindsTheModelInItsSubcategoryBundle) {
    const tapgame::AssetBundleTuple query = StoreItemIdentifier(3, 2, 15).AsQuery();

    // The bundle name uses category and subcategory only, while the asset name adds the item id:
    // 3, 2, 15 gives sb_c3_s2 and sa_c3_s2_i15.
    EXPECT_EQ(query.AssetBundleName(), "sb_c3_s2");
    EXPECT_EQ(query.AssetName(), "sa_c3_s2_i15");
}

} // namespace
} // namespace backend
