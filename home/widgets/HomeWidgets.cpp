/*
 * Links component names, as templates write them, to the C++ classes that implement them. One call
 * to RegisterHomeWidgets covers the classes listed here and then runs two further registration
 * functions, so a caller needs no knowledge of those groups. Templates that use these names depend
 * on the call having been made.
 */
#include "home/widgets/HomeWidgets.h"

#include "engine/core/ComponentRegistry.h"
#include "home/gamestate/ZVKGameStateSubview.h"
#include "home/gamestate/ZVKGameStateUIComponent.h"
#include "home/gamestate/ZVKMinipimboHome.h"
#include "home/photo/GalleryUIComponent.h"
#include "home/photo/PhotoSettings.h"
#include "home/photo/TakePhotoUIComponent.h"
#include "home/photo/ZVKCropUIComponent.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "home/tutorial/TutorialMarker.h"
#include "home/widgets/AvatarUIComponent.h"
#include "home/widgets/GameIntroductionUIComponent.h"
#include "home/widgets/InfoMoveToExploreUIComponent.h"
#include "home/widgets/Localize.h"
#include "home/widgets/MenuUIComponent.h"
#include "home/widgets/ZVKGameTutorial.h"
#include "platform/uiextensions/HorizontalScrollSnap.h"
#include "home/widgets/InfoDudidViewPart.h"
#include "home/widgets/RateAppViewPart.h"
#include "home/widgets/ZVKLuxMoneyViewpart.h"

namespace home {

void RegisterHomeWidgets() {
    using engine::ComponentRegistry;
    // The quoted text is the name that templates use, separate from the C++ identifier. When a
    // class is renamed, keep its string as it is unless the templates change too. The entries run
    // alphabetically, and none uses the result of another.
    ComponentRegistry::Register<AppTutorialEnviroment>("AppTutorialEnviroment");
    ComponentRegistry::Register<AvatarUIComponent>("AvatarUIComponent");
    ComponentRegistry::Register<GalleryUIComponent>("GalleryUIComponent");
    ComponentRegistry::Register<GameIntroductionUIComponent>("GameIntroductionUIComponent");
    // Only the view part is listed: its InfoDudidViewPartModel is a plain object handed over
    // through Construct, so no template has to name it.
    ComponentRegistry::Register<InfoDudidViewPart>("InfoDudidViewPart");
    ComponentRegistry::Register<InfoMoveToExploreUIComponent>("InfoMoveToExploreUIComponent");
    ComponentRegistry::Register<Localize>("Localize");
    ComponentRegistry::Register<MenuUIComponent>("MenuUIComponent");
    ComponentRegistry::Register<PhotoSettingsProfileCrop>("PhotoSettingsProfileCrop");
    ComponentRegistry::Register<RateAppViewPart>("RateAppViewPart");
    ComponentRegistry::Register<TakePhotoUIComponent>("TakePhotoUIComponent");
    ComponentRegistry::Register<Tutorial2DMarker>("Tutorial2DMarker");
    ComponentRegistry::Register<Tutorial3DMarker>("Tutorial3DMarker");
    ComponentRegistry::Register<ZVKCropUIComponent>("ZVKCropUIComponent");
    ComponentRegistry::Register<ZVKGameStateUIComponent>("ZVKGameStateUIComponent");
    ComponentRegistry::Register<ZVKGameTutorial>("ZVKGameTutorial");
    ComponentRegistry::Register<ZVKHomeInactivePreparedSubview>("ZVKHomeInactivePreparedSubview");
    ComponentRegistry::Register<ZVKHomeInactiveUnpreparedSubview>("ZVKHomeInactiveUnpreparedSubview");
    ComponentRegistry::Register<ZVKHomePlayedSubview>("ZVKHomePlayedSubview");
    // Spelling and capitals belong to the name: this one ends in SubView, while its neighbours end
    // in Subview.
    ComponentRegistry::Register<ZVKHomeReadyToPlaySubView>("ZVKHomeReadyToPlaySubView");
    ComponentRegistry::Register<ZVKLuxMoneyViewpart>("ZVKLuxMoneyViewpart");
    ComponentRegistry::Register<ZVKMinipimboHome>("ZVKMinipimboHome");
    ComponentRegistry::Register<ZVKWelcomeSubview>("ZVKWelcomeSubview");
    // These two calls keep their own lists, so a new component of either group is added there and
    // not here.
    RegisterMinipimboBehaviours();
    uiextensions::RegisterUiExtensionsComponents();
}

} // namespace home
