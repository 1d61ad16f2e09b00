/*
 * Builds the names under which store assets, icons and audio are looked up, from numeric ids
 * alone. Three helpers extend each other, from category to sub-category to item, and the public
 * methods choose a prefix and sometimes add a suffix. Nothing is looked up or checked here, so ids
 * that match no asset still give a name.
 */
#include "backend/dto/store/ItemNomenclature.h"

#include <string_view>

#include "backend/dto/store/StoreItem.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/store/StoreSubcategory.h"

namespace services {
namespace {

// The name parts: the prefix, then the category, then the sub-category and the item as far as they go.
std::string Category(std::string_view a_prefix, int a_categoryId) {
    // Ids are written in plain decimal without padding: prefix "sb_" and category 3 give "sb_c3".
    std::string name(a_prefix);
    name += 'c';
    name += std::to_string(a_categoryId);
    return name;
}

std::string Subcategory(std::string_view a_prefix, int a_categoryId, int a_subcategoryId) {
    // The letter before each number keeps ids apart: category 1 with sub-category 12 ends in
    // "c1_s12", category 11 with sub-category 2 in "c11_s2".
    return Category(a_prefix, a_categoryId) + "_s" + std::to_string(a_subcategoryId);
}

std::string Item(std::string_view a_prefix, int a_categoryId, int a_subcategoryId, int a_itemId) {
    return Subcategory(a_prefix, a_categoryId, a_subcategoryId) + "_i" + std::to_string(a_itemId);
}

// The same ids give different names by prefix alone, so an asset and its bundle can share their
// numbers without sharing a name.
constexpr std::string_view kAssetPrefix{"sa_"};
constexpr std::string_view kBundlePrefix{"sb_"};
constexpr std::string_view kIconAssetPrefix{"ta_"};
constexpr std::string_view kIconBundlePrefix{"tb_"};
constexpr std::string_view kAudioBundlePrefix{"ab_"};

} // namespace

// Despite the word Asset, this returns a name with the bundle prefix, as do both forms of
// GetSubcategoryAssetName. GetSubcategoryName and GetItemName use the asset prefix.
std::string ItemNomenclature::GetCategoryAssetName(const backend::StoreSubcategory& a_subcategory) {
    return Category(kBundlePrefix, a_subcategory.CategoryId());
}

std::string ItemNomenclature::GetSubcategoryName(const backend::StoreSubcategory& a_subcategory) {
    return Subcategory(kAssetPrefix, a_subcategory.CategoryId(), a_subcategory.SubcategoryId());
}

// The sprite has the same name as the sub-category, so a change to GetSubcategoryName changes
// both.
std::string ItemNomenclature::GetSubcategorySpriteName(const backend::StoreSubcategory& a_subcategory) {
    return GetSubcategoryName(a_subcategory);
}

std::string ItemNomenclature::GetSubcategoryAssetName(const backend::StoreItemIdentifier& a_identifier) {
    return GetSubcategoryAssetName(a_identifier.CategoryId(), a_identifier.SubcategoryId());
}

std::string ItemNomenclature::GetSubcategoryAssetName(int a_categoryId, int a_subcategoryId) {
    return Subcategory(kBundlePrefix, a_categoryId, a_subcategoryId);
}

std::string ItemNomenclature::GetItemName(const backend::StoreItemIdentifier& a_identifier) {
    return GetItemName(a_identifier.CategoryId(), a_identifier.SubcategoryId(), a_identifier.ItemId());
}

std::string ItemNomenclature::GetItemName(int a_categoryId, int a_subcategoryId, int a_itemId) {
    return Item(kAssetPrefix, a_categoryId, a_subcategoryId, a_itemId);
}

// Goes through StoreItemIdentifier to get the three ids. Ids 2, 5 and 7 give
// "sa_c2_s5_i7_Description", the same as the overload below.
std::string ItemNomenclature::GetItemDescription(const backend::StoreItem& a_item) {
    return GetItemName(backend::StoreItemIdentifier(a_item)) + "_Description";
}

std::string ItemNomenclature::GetItemDescription(int a_categoryId, int a_subcategoryId, int a_itemId) {
    return GetItemName(a_categoryId, a_subcategoryId, a_itemId) + "_Description";
}

// The suffixes differ in case: "_detail" is lower case, while "_Description" and "_BG" are not.
// Keep them exactly, as a name in another case is a different text.
std::string ItemNomenclature::GetItemDetail(const backend::StoreItem& a_item) {
    return GetItemName(backend::StoreItemIdentifier(a_item)) + "_detail";
}

std::string ItemNomenclature::GetItemBackground(const backend::StoreItem& a_item) {
    return GetItemName(backend::StoreItemIdentifier(a_item)) + "_BG";
}

// Names a bundle per item, such as "ab_c2_s5_i7".
std::string ItemNomenclature::AudioBundle(int a_categoryId, int a_subcategoryId, int a_itemId) {
    return Item(kAudioBundlePrefix, a_categoryId, a_subcategoryId, a_itemId);
}

// Pairs with GetIconBundle: for ids 2, 5 and 7 the icon is "ta_c2_s5_i7_icon" and its category's
// bundle is "tb_c2_icons".
std::string ItemNomenclature::GetItemIcon(int a_categoryId, int a_subcategoryId, int a_itemId) {
    return Item(kIconAssetPrefix, a_categoryId, a_subcategoryId, a_itemId) + "_icon";
}

// Takes only the category, so all items of one category share one icon bundle name.
std::string ItemNomenclature::GetIconBundle(int a_categoryId) {
    return Category(kIconBundlePrefix, a_categoryId) + "_icons";
}

} // namespace services
