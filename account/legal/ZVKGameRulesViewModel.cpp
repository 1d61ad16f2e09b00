/*
 * Back goes to a fixed screen, whichever way the rules were opened.
 */
#include "account/legal/ZVKGameRulesViewModel.h"

#include "frame/navigation/INavigator.h"

namespace account {

void ZVKGameRulesViewModel::GoBack() {
    Navigator().ProfileSettings();
}

} // namespace account
