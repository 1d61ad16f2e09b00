#pragma once

#include "backend/dto/store/StoreItem.h"
#include "store/items/StoreCategoryManager.h"
#include "store/items/StorePurchaseOutcome.h"

namespace store {

// The power-ups of the store: their sub-category pages and their purchase in Dudid.
//
//   powerUps.Buy(powerUp, 3, [](std::int32_t a_finalAmount) { … }, OnFailed);
//
// Main thread only.
class StorePowerUpManager final : public StoreCategoryManager<backend::StoreItemPowerUp> {
public:
    StorePowerUpManager(services::IStoreManager& a_storeManager, StoreViewModel& a_storeViewModel);

    [[nodiscard]] engine::EventSink<const std::shared_ptr<backend::StoreItemPowerUp>&> OnChangeItemPowerUp() {
        return ItemChange().Sink();
    }

    // Success gets the amount of that power-up the player now owns.
    void Buy(const backend::StoreItemPowerUp& a_item, std::int32_t a_amount, PurchaseSuccess a_onSuccess,
             PurchaseFailure a_onFailure);
};

} // namespace store
