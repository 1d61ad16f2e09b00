/*
 * Fills the component registry with the shared panels' types and then installs the retry pop-up's
 * assets. It is one plain function that keeps no state of its own.
 */
#include "frame/ui/SharedPanelComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/ui/CheckEntry.h"
#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "frame/ui/InfoViewPanelUIComponent.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/ui/PopUpRetryAssets.h"
#include "frame/ui/WaitingForConnectionUIComponent.h"
#include "frame/ui/ZVKMonoPopUpRetry.h"
#include "frame/ui/ZVKInfoEndGameUIComponent.h"
#include "frame/ui/ZVKNoCameraPermision.h"

namespace frame {

void RegisterSharedPanelComponents() {
    using engine::ComponentRegistry;
    // The string is the key that templates use, so when a class is renamed, either its string
    // stays as it is or the templates change with it.
    ComponentRegistry::Register<CheckEntry>("CheckEntry");
    ComponentRegistry::Register<NotificationPanelUIComponent>("NotificationPanelUIComponent");
    ComponentRegistry::Register<WaitingForConnectionUIComponent>("WaitingForConnectionUIComponent");
    ComponentRegistry::Register<InfoGenericViewPanelUIComponent>("InfoGenericViewPanelUIComponent");
    ComponentRegistry::Register<InfoViewPanelUIComponent>("InfoViewPanelUIComponent");
    ComponentRegistry::Register<ZVKInfoEndGameUIComponent>("ZVKInfoEndGameUIComponent");
    ComponentRegistry::Register<ZVKNoCameraPermision>("ZVKNoCameraPermision");
    ComponentRegistry::Register<ZVKMonoPopUpRetry>("ZVKMonoPopUpRetry");
    // Registered along with the components because a retry pop-up template may name these sprites
    // and the clip by asset path, which needs the sources in place first.
    PopUpRetryAssets::Install();
}

} // namespace frame
