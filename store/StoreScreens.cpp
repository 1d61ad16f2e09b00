/*
 * Binds the store's view classes to the strings that templates use for them. One call covers the
 * whole feature: it registers the main, wallet and item views itself, then runs the registrars for
 * dialogs, merchandising and fiscal data, and installs the store clips.
 */
#include "store/StoreScreens.h"

#include "engine/core/ComponentRegistry.h"
#include "store/fiscaldata/FiscalDataComponents.h"
#include "store/items/PowerUpView.h"
#include "store/items/StoreClips.h"
#include "store/items/StoreView.h"
#include "store/items/detail/ItemDetail.h"
#include "store/items/dialogs/StoreDialogs.h"
#include "store/items/subcategories/StoreScrollerSubcategoryEntry.h"
#include "store/merchandise/MerchandisingViews.h"
#include "store/wallet/ClaimMoneyViewpart.h"
#include "store/wallet/WalletHistoryUIComponent.h"
#include "store/wallet/ZVKWalletView.h"

namespace store {

void RegisterStoreScreens() {
    using engine::ComponentRegistry;
    // The string is independent of the class name, so renaming the class leaves the templates
    // working only while the string stays unchanged.
    ComponentRegistry::Register<PowerUpView>("PowerUpView");
    ComponentRegistry::Register<ZVKWalletView>("ZVKWalletView");
    ComponentRegistry::Register<WalletHistoryUIComponent>("WalletHistoryUIComponent");
    ComponentRegistry::Register<ClaimMoneyViewpart>("ClaimMoneyViewpart");
    ComponentRegistry::Register<StoreView>("StoreView");
    ComponentRegistry::Register<StoreScrollerSubcategoryEntry>("StoreScrollerSubcategoryEntry");
    // This key carries its qualifier, so a template has to spell it "Store::ItemDetail", not
    // "ItemDetail".
    ComponentRegistry::Register<Store::ItemDetail>("Store::ItemDetail");
    RegisterStoreDialogs();
    RegisterMerchandisingViews();
    RegisterFiscalDataComponents();
    StoreClips::Install();
}

} // namespace store
