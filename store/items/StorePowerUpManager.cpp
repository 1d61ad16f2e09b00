/*
 * Loads power-up sub-categories in server order and sends purchases of a given amount through the
 * store facade.
 */
#include "store/items/StorePowerUpManager.h"

#include <utility>

#include "services/managers/IStoreManager.h"

namespace store {

using backend::StoreItemPowerUp;

StorePowerUpManager::StorePowerUpManager(services::IStoreManager& a_storeManager, StoreViewModel& a_storeViewModel)
    : StoreCategoryManager(
          a_storeManager, a_storeViewModel,
          FetchOf<StoreItemPowerUp, &services::IStoreManager::GetSubcategoryPowerUps>(a_storeManager)) {}

void StorePowerUpManager::Buy(const StoreItemPowerUp& a_item, std::int32_t a_amount, PurchaseSuccess a_onSuccess,
                              PurchaseFailure a_onFailure) {
    // The amount is passed on unchecked here. Both callbacks may be empty, since the wrappers test
    // them before calling.
    StoreManager().BuyPowerUp(a_item, a_amount, ReportAfterProfileRefresh(ViewModel(), std::move(a_onSuccess)),
                              ReportPurchaseFailure(ViewModel(), std::move(a_onFailure)));
}

} // namespace store
