/*
 * Registers the two component classes; the plain button records are read as fields through
 * FieldKind and need no registration.
 */
#include "store/widgets/StoreWidgets.h"

#include "engine/core/ComponentRegistry.h"
#include "store/widgets/ButtonPairs.h"
#include "store/widgets/ItemBoughtUIComponent.h"

namespace store {

void RegisterStoreWidgets() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ButtonPairImageTextMB>("ButtonPairImageTextMB");
    ComponentRegistry::Register<ItemBoughtUIComponent>("ItemBoughtUIComponent");
}

} // namespace store
