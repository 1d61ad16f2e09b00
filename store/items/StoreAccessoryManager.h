#pragma once

#include "backend/dto/store/StoreItem.h"
#include "store/items/StoreCategoryManager.h"
#include "store/items/StorePurchaseOutcome.h"

namespace store {

// The accessories of the store: their sub-category pages, shown worn and owned first, and their purchase
// in Dudid.
//
//   accessories.Buy(accessory, OnBought, OnFailed);
//
// Main thread only.
class StoreAccessoryManager final : public StoreCategoryManager<backend::StoreItemAccessory> {
public:
    StoreAccessoryManager(services::IStoreManager& a_storeManager, StoreViewModel& a_storeViewModel);

    [[nodiscard]] engine::EventSink<const std::shared_ptr<backend::StoreItemAccessory>&> OnChangeItemAccessory() {
        return ItemChange().Sink();
    }

    // Equiped, then bought, available and locked; the cheapest first within each state, and the server's
    // order between equals.
    [[nodiscard]] static StoreItemList<backend::StoreItemAccessory>
    SyncronizeAccessories(StoreItemList<backend::StoreItemAccessory> a_list);

    void Buy(const backend::StoreItemAccessory& a_item, PurchaseSuccess a_onSuccess, PurchaseFailure a_onFailure);
};

} // namespace store
