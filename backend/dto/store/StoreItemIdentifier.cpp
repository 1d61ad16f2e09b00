#include "backend/dto/store/StoreItemIdentifier.h"

#include "backend/dto/store/StoreItem.h"

namespace backend {

StoreItemIdentifier::StoreItemIdentifier(const StoreItem& a_item)
    : m_categoryId(a_item.CategoryId()), m_subcategoryId(a_item.SubcategoryId()), m_itemId(a_item.ItemId()) {}

bool StoreItemIdentifier::SameAs(const StoreItemIdentifier* a_first, const StoreItemIdentifier* a_second) {
    if (!a_first || !a_second) return a_first == a_second;
    return *a_first == *a_second;
}

} // namespace backend
