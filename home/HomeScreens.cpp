/*
 * Makes the home feature's views known to the engine's component registry, so that templates can
 * name them. One function does all of it: it installs the legacy clips, then registers the view
 * types, each under a string spelled like its class. No state is kept here; the effect lies in the
 * registry and in what the clip installer sets up.
 */
#include "home/HomeScreens.h"

#include "engine/core/ComponentRegistry.h"
#include "home/carousel/ZVKHomeView.h"
#include "home/items/HomeItems.h"
#include "home/items/TournamentItemHome.h"
#include "home/house/HouseItems.h"
#include "home/house/ZVKHouseView.h"
#include "home/legacy/LegacyHomeClips.h"
#include "home/legacy/LegacyHomeItems.h"
#include "home/legacy/OldZVKHomeView.h"
#include "home/legacy/PimboCustomRotate.h"
#include "home/placeholders/ClosetView.h"
#include "home/placeholders/ZVKAchievementsView.h"
#include "home/placeholders/ZVKFriendsView.h"
#include "home/profile/ZVKAboutPimboView.h"
#include "home/profile/ZVKProfileEditView.h"
#include "home/profile/ZVKProfileMainView.h"
#include "home/profile/ZVKProfileSettingsView.h"

namespace home {

// Has to run before a template that names one of these components is read, because this is where
// the registry learns the names.
void RegisterHomeScreens() {
    using engine::ComponentRegistry;
    LegacyHomeClips::Install();
    // The string is the name a template has to write, and it does not follow the C++ type by
    // itself. Renaming a class therefore means either keeping the old string or changing the
    // templates along with it. A new view needs its own line here.
    ComponentRegistry::Register<ArcadeItemHome>("ArcadeItemHome");
    ComponentRegistry::Register<ClosetView>("ClosetView");
    ComponentRegistry::Register<DonationsItemHome>("DonationsItemHome");
    ComponentRegistry::Register<MerchanItemHome>("MerchanItemHome");
    ComponentRegistry::Register<ArchievementsItemHouse>("ArchievementsItemHouse");
    ComponentRegistry::Register<ClosetItemHouse>("ClosetItemHouse");
    ComponentRegistry::Register<DiplomaItemHouse>("DiplomaItemHouse");
    ComponentRegistry::Register<FriendsItemHouse>("FriendsItemHouse");
    ComponentRegistry::Register<HistoryItemHome>("HistoryItemHome");
    ComponentRegistry::Register<HouseItemHome>("HouseItemHome");
    ComponentRegistry::Register<OldZVKHomeView>("OldZVKHomeView");
    ComponentRegistry::Register<PimboCustomRotate>("PimboCustomRotate");
    ComponentRegistry::Register<PodiumItemHome>("PodiumItemHome");
    ComponentRegistry::Register<PowerUpsItemHouse>("PowerUpsItemHouse");
    ComponentRegistry::Register<ProfileItemHouse>("ProfileItemHouse");
    ComponentRegistry::Register<WalletItemHouse>("WalletItemHouse");
    ComponentRegistry::Register<ZVKHouseView>("ZVKHouseView");
    ComponentRegistry::Register<StoreItemHome>("StoreItemHome");
    ComponentRegistry::Register<TournamentItemHome>("TournamentItemHome");
    ComponentRegistry::Register<ZVKAchievementsView>("ZVKAchievementsView");
    ComponentRegistry::Register<ZVKAboutPimboView>("ZVKAboutPimboView");
    ComponentRegistry::Register<ZVKFriendsView>("ZVKFriendsView");
    ComponentRegistry::Register<ZVKHomeView>("ZVKHomeView");
    ComponentRegistry::Register<ZVKProfileMainView>("ZVKProfileMainView");
    ComponentRegistry::Register<ZVKProfileSettingsView>("ZVKProfileSettingsView");
    ComponentRegistry::Register<ZVKProfileEditView>("ZVKProfileEditView");
}

} // namespace home
