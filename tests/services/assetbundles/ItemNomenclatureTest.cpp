/*
 * Pins the item name format: category, sub-category and item id in that order, a negative id
 * keeping its minus sign.
 */
#include "services/assetbundles/ItemNomenclature.h"

#include <gtest/gtest.h>

#include "backend/dto/store/StoreItemIdentifier.h"

namespace services {
namespace {

TEST(ItemNomenclatureTest, ItemNamesJoinTheThreeIdsWithTheirSigns) {
    EXPECT_EQ(ItemNomenclature::GetItemName(backend::StoreItemIdentifier(3, 2, 15)), "sa_c3_s2_i15");
    EXPECT_EQ(ItemNomenclature::GetItemName(-1, -1, -1), "sa_c-1_s-1_i-1");
}

} // namespace
} // namespace services
