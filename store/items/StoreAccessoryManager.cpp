/*
 * Loads accessory sub-categories through the store facade, orders their items by state and price,
 * and passes purchases on with wrapped callbacks.
 */
#include "store/items/StoreAccessoryManager.h"

#include <algorithm>
#include <utility>

#include "services/managers/IStoreManager.h"

namespace store {

using backend::StoreItemAccessory;

StoreAccessoryManager::StoreAccessoryManager(services::IStoreManager& a_storeManager, StoreViewModel& a_storeViewModel)
    : StoreCategoryManager(
          a_storeManager, a_storeViewModel,
          FetchOf<StoreItemAccessory, &services::IStoreManager::GetSubcategoryAccessories>(a_storeManager),
          &StoreAccessoryManager::SyncronizeAccessories) {}

StoreItemList<StoreItemAccessory>
StoreAccessoryManager::SyncronizeAccessories(StoreItemList<StoreItemAccessory> a_list) {
    // A higher state value sorts first, then a lower price: with equal states, prices 30, 10 and
    // 20 become 10, 20 and 30. The comparison dereferences both pointers, so the list must hold no
    // null item.
    std::stable_sort(a_list.begin(), a_list.end(), [](const auto& a_left, const auto& a_right) {
        if (a_left->State() != a_right->State()) return a_left->State() > a_right->State();
        return a_left->Price() < a_right->Price();
    });
    return a_list;
}

void StoreAccessoryManager::Buy(const StoreItemAccessory& a_item, PurchaseSuccess a_onSuccess,
                                PurchaseFailure a_onFailure) {
    StoreManager().BuyAccessory(a_item, ReportAfterProfileRefresh(ViewModel(), std::move(a_onSuccess)),
                                ReportPurchaseFailure(ViewModel(), std::move(a_onFailure)));
}

} // namespace store
