#pragma once

#include "backend/dto/store/PayMode.h"
#include "backend/dto/store/StoreItem.h"
#include "store/items/StoreCategoryManager.h"
#include "store/items/StorePurchaseOutcome.h"

namespace store {

// The Dudid packs of the store: their sub-category pages and their purchase, from the prize wallet or
// through the app store.
//
//   packs.OnChangeItemLux().Add(Delegate<…>::Bind<&StoreItemViewer::OnChangeItemLux>(viewer));
//   packs.Buy(pack, PayMode::Markets, OnBought, OnFailed, HideLoading);
//
// Main thread only.
class StoreLuxPackManager final : public StoreCategoryManager<backend::StoreItemLux> {
public:
    using Action = std::function<void()>;

    StoreLuxPackManager(services::IStoreManager& a_storeManager, StoreViewModel& a_storeViewModel);

    [[nodiscard]] engine::EventSink<const std::shared_ptr<backend::StoreItemLux>&> OnChangeItemLux() {
        return ItemChange().Sink();
    }

    // A cancel in the app store only runs a_onCancel: nothing is sent and the profile is not asked for.
    void Buy(const backend::StoreItemLux& a_item, services::PayMode a_payMode, PurchaseSuccess a_onSuccess,
             PurchaseFailure a_onFailure, Action a_onCancel);
};

} // namespace store
