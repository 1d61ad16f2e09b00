/*
 * Stores one confirmation's data and publishes the item and its quantity to whoever subscribes.
 */
#include "store/items/dialogs/ItemBoughtViewpartModel.h"

#include <utility>

namespace store {

void ItemBoughtViewpartModel::Initialize(std::shared_ptr<backend::StoreItem> a_item, ProfileProperty& a_profileData,
                                         std::optional<ItemBoughQuantityPair> a_quantityPair, Action a_onOk) {
    // Only the address is kept, so the property must outlive this model's use of it.
    m_profileData = &a_profileData;
    m_onOkAction = std::move(a_onOk);
    m_item.SetValue(std::move(a_item));
    m_quantityPair.SetValue(std::move(a_quantityPair));
}

} // namespace store
