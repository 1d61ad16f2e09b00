/*
 * Binds the store views to the component names that templates use, so a name changed here must be
 * changed in those templates too.
 */
#include "store/screens/StoreScreens.h"

#include "engine/core/ComponentRegistry.h"

namespace store {

void RegisterStoreScreens() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PowerUpView>("PowerUpView");
    ComponentRegistry::Register<ZVKWalletView>("ZVKWalletView");
    ComponentRegistry::Register<ZVKFiscalDataView>("ZVKFiscalDataView");
    ComponentRegistry::Register<ZVKMerchandisingView>("ZVKMerchandisingView");
    ComponentRegistry::Register<StoreView>("StoreView");
}

} // namespace store
