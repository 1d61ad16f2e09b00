/*
 * Gathers the registration of the game's component types into one call, so that the player and the
 * tests set up the same set. The controller is registered directly; each screen family, widget set
 * and service registers its own types through a function it provides.
 */
#include "frame/application/GameComponents.h"

#include "account/AccountScreens.h"
#include "account/forms/FormComponents.h"
#include "account/nativeinput/NativeInputComponents.h"
#include "arcade/ArcadeScreens.h"
#include "engine/core/ComponentRegistry.h"
#include "frame/FrameComponents.h"
#include "frame/application/ApplicationController.h"
#include "frame/reflection/ReflectedComponents.h"
#include "frame/ui/SharedPanelComponents.h"
#include "home/HomeScreens.h"
#include "home/widgets/HomeWidgets.h"
#include "platform/backendsdk/BackendConnectionKeeper.h"
#include "services/ar/ARRigComponents.h"
#include "store/StoreScreens.h"
#include "store/lives/LivesViews.h"
#include "store/widgets/StoreWidgets.h"
#include "tapgame/GameScreens.h"
#include "tapgame/frame/TapGameFrameComponents.h"
#include "tapgame/pimbo/PimboComponents.h"
#include "tournament/TournamentScreens.h"
#include "tournament/TournamentViewParts.h"
#include "tournament/rankings/RankingComponents.h"

namespace frame {

// Run this before loading a scene or template that names one of these types. A new family of
// components needs its registration call added here to be available to both the player and the
// tests.
void RegisterGameComponents() {
    // The string is the name scenes and templates use for this type, so it must keep matching them
    // even if the class is renamed.
    engine::ComponentRegistry::Register<ApplicationController>("ApplicationController");
    // The game's templates use the frame's own parts too (the profile card's tab toggles).
    RegisterFrameComponents();
    RegisterSharedPanelComponents();
    platform::backendsdk::RegisterBackendSdkComponents();
    services::RegisterARRigComponents();
    account::RegisterNativeInputComponents();
    account::RegisterFormComponents();
    account::RegisterAccountScreens();
    arcade::RegisterArcadeScreens();
    home::RegisterHomeScreens();
    home::RegisterHomeWidgets();
    store::RegisterStoreScreens();
    store::RegisterStoreWidgets();
    store::RegisterLivesViews();
    tapgame::RegisterGameScreens();
    tapgame::RegisterTapGameFrameComponents();
    tapgame::RegisterPimboComponents();
    tournament::RegisterTournamentScreens();
    tournament::RegisterTournamentViewParts();
    tournament::RegisterRankingComponents();
    RegisterReflectedComponents();
}

} // namespace frame
