/*
 * Pins the names under which store items, sub-categories and power-ups look up their bundles,
 * assets and localisation texts. The names are built from the ids alone, so the expected texts are
 * written out in full and not assembled here. The item table runs every naming function on one set
 * of ids, and the later tests cover sub-categories and power-ups. These names must match shipped
 * content, so a changed prefix or suffix would break lookups.
 */
#include "backend/dto/store/ItemNomenclature.h"

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "backend/dto/store/StoreItem.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/store/StoreSubcategory.h"

namespace services {
namespace {

// Every name of one item, as the bundles and localisation tables ship them.
struct ItemNamesCase {
    std::string_view m_name;
    // The three ids from which all the names below are built.
    int m_category;
    int m_subcategory;
    int m_item;
    std::string_view m_itemBundle; // the sub-category bundle holding the model and background
    std::string_view m_itemAsset;  // the model, also the localisation key of the item's name
    std::string_view m_background;
    std::string_view m_detailBundle;
    std::string_view m_icon;
    std::string_view m_iconBundle;
    std::string_view m_audioBundle;
    std::string_view m_descriptionKey;
};

// Rows print as their names in test listings.
void PrintTo(const ItemNamesCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

// The PrintTo above is found through the namespace of the row type, so it has to stay in the same
// namespace as the struct.
class ItemNomenclatureItemTest : public testing::TestWithParam<ItemNamesCase> {};

TEST_P(ItemNomenclatureItemTest, NamesEveryBundleAssetAndKeyOfTheItem) {
    const ItemNamesCase& row = GetParam();
    const backend::StoreItemIdentifier identifier(row.m_category, row.m_subcategory, row.m_item);
    // The last argument, 100, appears in none of the expected names.
    const backend::StoreItem item(row.m_category, row.m_subcategory, row.m_item, 100);
    const int c = row.m_category;
    const int s = row.m_subcategory;
    const int i = row.m_item;

    // Where a function takes either an identifier object or separate numbers, both forms are
    // called and must give the same name.
    EXPECT_EQ(ItemNomenclature::GetSubcategoryAssetName(identifier), row.m_itemBundle);
    EXPECT_EQ(ItemNomenclature::GetSubcategoryAssetName(c, s), row.m_itemBundle);
    EXPECT_EQ(ItemNomenclature::GetItemName(identifier), row.m_itemAsset);
    EXPECT_EQ(ItemNomenclature::GetItemName(c, s, i), row.m_itemAsset);
    EXPECT_EQ(ItemNomenclature::GetItemBackground(item), row.m_background);
    EXPECT_EQ(ItemNomenclature::GetItemDetail(item), row.m_detailBundle);
    EXPECT_EQ(ItemNomenclature::GetItemIcon(c, s, i), row.m_icon);
    // Takes the category alone, so items of one category share an icon bundle: both category 3
    // rows expect tb_c3_icons.
    EXPECT_EQ(ItemNomenclature::GetIconBundle(c), row.m_iconBundle);
    EXPECT_EQ(ItemNomenclature::AudioBundle(c, s, i), row.m_audioBundle);
    EXPECT_EQ(ItemNomenclature::GetItemDescription(item), row.m_descriptionKey);
    EXPECT_EQ(ItemNomenclature::GetItemDescription(c, s, i), row.m_descriptionKey);
}

// Ids are written as plain decimal numbers with no padding or limit on digits. For 3, 10 and 1234
// the shared middle part is c3_s10_i1234, and only the prefix and suffix differ between the names.
// Zero is printed like any other id, and negative ids are not rejected but keep their minus sign,
// as in c-1.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemNomenclatureItemTest,
    testing::Values(ItemNamesCase{"Accessory", 3, 2, 15, "sb_c3_s2", "sa_c3_s2_i15", "sa_c3_s2_i15_BG",
                                  "sa_c3_s2_i15_detail", "ta_c3_s2_i15_icon", "tb_c3_icons", "ab_c3_s2_i15",
                                  "sa_c3_s2_i15_Description"},
                    ItemNamesCase{"PowerUp", 2, 4, 1, "sb_c2_s4", "sa_c2_s4_i1", "sa_c2_s4_i1_BG", "sa_c2_s4_i1_detail",
                                  "ta_c2_s4_i1_icon", "tb_c2_icons", "ab_c2_s4_i1", "sa_c2_s4_i1_Description"},
                    ItemNamesCase{"ZeroIds", 1, 0, 0, "sb_c1_s0", "sa_c1_s0_i0", "sa_c1_s0_i0_BG", "sa_c1_s0_i0_detail",
                                  "ta_c1_s0_i0_icon", "tb_c1_icons", "ab_c1_s0_i0", "sa_c1_s0_i0_Description"},
                    ItemNamesCase{"ManyDigitsUnpadded", 3, 10, 1234, "sb_c3_s10", "sa_c3_s10_i1234",
                                  "sa_c3_s10_i1234_BG", "sa_c3_s10_i1234_detail", "ta_c3_s10_i1234_icon", "tb_c3_icons",
                                  "ab_c3_s10_i1234", "sa_c3_s10_i1234_Description"},
                    ItemNamesCase{"NegativeIdsKeepTheirSign", -1, -1, -1, "sb_c-1_s-1", "sa_c-1_s-1_i-1",
                                  "sa_c-1_s-1_i-1_BG", "sa_c-1_s-1_i-1_detail", "ta_c-1_s-1_i-1_icon", "tb_c-1_icons",
                                  "ab_c-1_s-1_i-1", "sa_c-1_s-1_i-1_Description"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(ItemNomenclatureTest, ASubcategoryIsNamedByItsCategoryAndOwnId) {
    const backend::StoreSubcategory subcategory(2, 5);

    // The name and the sprite name are the same text. It has the sa prefix, while the bundle of
    // the same sub-category in the table above has sb.
    EXPECT_EQ(ItemNomenclature::GetSubcategoryName(subcategory), "sa_c2_s5");
    EXPECT_EQ(ItemNomenclature::GetSubcategorySpriteName(subcategory), "sa_c2_s5");
    // Only the category goes into this name; the sub-category's own id, 5, is dropped.
    EXPECT_EQ(ItemNomenclature::GetCategoryAssetName(subcategory), "sb_c2");
}

// Stands for the game's power-ups, which tell their number as their store sub-category.
enum class FakePowerUps { PowerUpSamurai = 4, Boomerang = 8 };
// This type exists only in this test, so the functions that accept it must be templates.
// WhatPowerUp is all it offers them, and the enum's numeric value serves as the sub-category.
struct FakePowerUp {
    FakePowerUps m_which;
    [[nodiscard]] FakePowerUps WhatPowerUp() const { return m_which; }
};

TEST(ItemNomenclatureTest, APowerUpsIconIsItemOneOfItsSubcategoryInCategoryTwo) {
    // The enum value 4 becomes the sub-category, while category 2 and item 1 are fixed, which
    // gives c2_s4_i1. That matches the icon of the PowerUp row in the table.
    EXPECT_EQ(ItemNomenclature::GetItemIcon(FakePowerUp{FakePowerUps::PowerUpSamurai}), "ta_c2_s4_i1_icon");
    EXPECT_EQ(ItemNomenclature::GetItemIcon(FakePowerUp{FakePowerUps::Boomerang}), "ta_c2_s8_i1_icon");
    // The bundle depends only on the fixed category, so the power-up's number does not appear.
    EXPECT_EQ(ItemNomenclature::GetIconBundle(FakePowerUp{FakePowerUps::Boomerang}), "tb_c2_icons");
}

} // namespace
} // namespace services
