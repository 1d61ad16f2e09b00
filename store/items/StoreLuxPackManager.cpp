/*
 * Loads lux sub-categories and sends their purchases in a chosen pay mode, with the success,
 * failure and cancel callbacks tied to the model's lifetime.
 */
#include "store/items/StoreLuxPackManager.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "services/managers/IStoreManager.h"

namespace store {

using backend::StoreItemLux;

// No reorder function is passed, so the items keep the server's order.
StoreLuxPackManager::StoreLuxPackManager(services::IStoreManager& a_storeManager, StoreViewModel& a_storeViewModel)
    : StoreCategoryManager(a_storeManager, a_storeViewModel,
                           FetchOf<StoreItemLux, &services::IStoreManager::GetSubcategoryDudid>(a_storeManager)) {}

void StoreLuxPackManager::Buy(const StoreItemLux& a_item, services::PayMode a_payMode, PurchaseSuccess a_onSuccess,
                              PurchaseFailure a_onFailure, Action a_onCancel) {
    StoreManager().BuyDudid(a_item, a_payMode, ReportAfterProfileRefresh(ViewModel(), std::move(a_onSuccess)),
                            ReportPurchaseFailure(ViewModel(), std::move(a_onFailure)),
                            engine::BindToLifetime(ViewModel().GetLifetime(), [onCancel = std::move(a_onCancel)] {
                                // The cancel action may be empty; calling an empty std::function
                                // would throw.
                                if (onCancel) onCancel();
                            }));
}

} // namespace store
