#include "home/widgets/HomeWidgets.h"

#include "engine/core/ComponentRegistry.h"
#include "home/widgets/AvatarUIComponent.h"
#include "home/widgets/InfoDudidViewPart.h"
#include "home/widgets/RateAppViewPart.h"
#include "home/widgets/ZVKLuxMoneyViewpart.h"

namespace home {

void RegisterHomeWidgets() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AvatarUIComponent>("AvatarUIComponent");
    ComponentRegistry::Register<InfoDudidViewPart>("InfoDudidViewPart");
    ComponentRegistry::Register<RateAppViewPart>("RateAppViewPart");
    ComponentRegistry::Register<ZVKLuxMoneyViewpart>("ZVKLuxMoneyViewpart");
}

} // namespace home
