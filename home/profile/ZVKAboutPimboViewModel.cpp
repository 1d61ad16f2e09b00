/*
 * Sends the about screen's back action to the profile settings.
 */
#include "home/profile/ZVKAboutPimboViewModel.h"

#include "frame/navigation/INavigator.h"

namespace home {

void ZVKAboutPimboViewModel::GoBack() {
    Navigator().ProfileSettings();
}

} // namespace home
