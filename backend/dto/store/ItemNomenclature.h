#pragma once

#include <concepts>
#include <string>

namespace backend {
class StoreItem;
class StoreItemIdentifier;
class StoreSubcategory;
} // namespace backend

namespace services {

// Anything that tells which power-up it is: its number is its store sub-category in category 2.
template <typename T>
concept PowerUpLike = requires(const T& a_powerUp) {
    { static_cast<int>(a_powerUp.WhatPowerUp()) } -> std::same_as<int>;
};

// The names under which everything shown for a store item is found: its bundles, its assets and the
// localisation keys of its texts, all made from the item's three ids. Every bundle and asset of an item
// is named by these rules, so a renamed rule breaks the shipped bundles.
//
//   const backend::StoreItemIdentifier hat(3, 2, 15);
//   ItemNomenclature::GetSubcategoryAssetName(hat);   // "sb_c3_s2", the bundle holding the model
//   ItemNomenclature::GetItemName(hat);               // "sa_c3_s2_i15", the model and the name's key
//
// A name is a two-letter prefix and an underscore, then "c" and the category id, "_s" and the
// sub-category id, "_i" and the item id, as far as the rule goes, then a suffix. Ids are written as plain
// decimal integers, with a minus sign when negative. Pure functions; any thread.
class ItemNomenclature {
public:
    ItemNomenclature() = delete;

    // Sub-categories --------------------------------------------------------------------------------------
    // The bundle of a category's sub-category pictures: "sb_c" + c.
    [[nodiscard]] static std::string GetCategoryAssetName(const backend::StoreSubcategory& a_subcategory);
    // The localisation key of a sub-category's title: "sa_c" + c + "_s" + s.
    [[nodiscard]] static std::string GetSubcategoryName(const backend::StoreSubcategory& a_subcategory);
    // The sub-category's picture inside GetCategoryAssetName's bundle; the same text as its title key.
    [[nodiscard]] static std::string GetSubcategorySpriteName(const backend::StoreSubcategory& a_subcategory);
    // The bundle of a sub-category's items, their models and backgrounds: "sb_c" + c + "_s" + s.
    [[nodiscard]] static std::string GetSubcategoryAssetName(const backend::StoreItemIdentifier& a_identifier);
    [[nodiscard]] static std::string GetSubcategoryAssetName(int a_categoryId, int a_subcategoryId);

    // Items -----------------------------------------------------------------------------------------------
    // The item's model in its sub-category bundle, and the localisation key of its name:
    // "sa_c" + c + "_s" + s + "_i" + i.
    [[nodiscard]] static std::string GetItemName(const backend::StoreItemIdentifier& a_identifier);
    [[nodiscard]] static std::string GetItemName(int a_categoryId, int a_subcategoryId, int a_itemId);
    // The localisation key of the item's description: the item name + "_Description".
    [[nodiscard]] static std::string GetItemDescription(const backend::StoreItem& a_item);
    [[nodiscard]] static std::string GetItemDescription(int a_categoryId, int a_subcategoryId, int a_itemId);
    // The bundle of the item's detail pictures: the item name + "_detail".
    [[nodiscard]] static std::string GetItemDetail(const backend::StoreItem& a_item);
    // The item's background in its sub-category bundle: the item name + "_BG".
    [[nodiscard]] static std::string GetItemBackground(const backend::StoreItem& a_item);
    // The bundle of the item's sounds: "ab_c" + c + "_s" + s + "_i" + i.
    [[nodiscard]] static std::string AudioBundle(int a_categoryId, int a_subcategoryId, int a_itemId);

    // Icons -----------------------------------------------------------------------------------------------
    // The item's icon: "ta_c" + c + "_s" + s + "_i" + i + "_icon".
    [[nodiscard]] static std::string GetItemIcon(int a_categoryId, int a_subcategoryId, int a_itemId);
    // A power-up's icon: category 2, the power-up's number as sub-category, item 1.
    template <PowerUpLike PowerUp> [[nodiscard]] static std::string GetItemIcon(const PowerUp& a_powerUp) {
        return GetItemIcon(s_powerUpCategoryId, static_cast<int>(a_powerUp.WhatPowerUp()), s_powerUpItemId);
    }
    // The bundle of every icon of a category: "tb_c" + c + "_icons".
    [[nodiscard]] static std::string GetIconBundle(int a_categoryId);
    // Power-up icons live in the icon bundle of category 2, whichever power-up it is.
    template <PowerUpLike PowerUp> [[nodiscard]] static std::string GetIconBundle(const PowerUp&) {
        return GetIconBundle(s_powerUpCategoryId);
    }

private:
    // Power-ups are store category 2 and each is the one item of its sub-category.
    static constexpr int s_powerUpCategoryId{2};
    static constexpr int s_powerUpItemId{1};
};

} // namespace services
