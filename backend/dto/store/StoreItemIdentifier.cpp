/*
 * Copies the three ids out of a store item, compares identifiers that may be absent, and pairs the
 * bundle and asset names of an item's model.
 */
#include "backend/dto/store/StoreItemIdentifier.h"

#include "backend/dto/store/AssetBundleTuple.h"
#include "backend/dto/store/ItemNomenclature.h"
#include "backend/dto/store/StoreItem.h"

namespace backend {

StoreItemIdentifier::StoreItemIdentifier(const StoreItem& a_item)
    : m_categoryId(a_item.CategoryId()), m_subcategoryId(a_item.SubcategoryId()), m_itemId(a_item.ItemId()) {}

bool StoreItemIdentifier::SameAs(const StoreItemIdentifier* a_first, const StoreItemIdentifier* a_second) {
    // With a null on either side, comparing the addresses is true only when both are null, so the
    // dereference below never meets one.
    if (!a_first || !a_second) return a_first == a_second;
    return *a_first == *a_second;
}

tapgame::AssetBundleTuple StoreItemIdentifier::AsQuery() const {
    return tapgame::AssetBundleTuple(services::ItemNomenclature::GetSubcategoryAssetName(*this),
                                     services::ItemNomenclature::GetItemName(*this));
}

} // namespace backend
