/*
 * Both overloads end in one string builder, so a store item identifier and its three separate ids
 * give the same name; ids are neither padded nor range-checked.
 */
#include "services/assetbundles/ItemNomenclature.h"

#include "backend/dto/store/StoreItemIdentifier.h"

namespace services {

std::string ItemNomenclature::GetItemName(const backend::StoreItemIdentifier& a_item) {
    return GetItemName(a_item.CategoryId(), a_item.SubcategoryId(), a_item.ItemId());
}

std::string ItemNomenclature::GetItemName(int a_categoryId, int a_subcategoryId, int a_itemId) {
    return "sa_c" + std::to_string(a_categoryId) + "_s" + std::to_string(a_subcategoryId) + "_i" +
           std::to_string(a_itemId);
}

} // namespace services
