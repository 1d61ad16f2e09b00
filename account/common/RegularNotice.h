#pragma once

#include <string_view>

namespace account {

// Shows the app's regular timed notice with the localised texts of the two keys, over whatever screen
// comes next: the notice lives under "PopUpCanvas", not under the screen that asked for it.
void ShowRegularNotice(std::string_view a_titleKey, std::string_view a_bodyKey, float a_seconds);

} // namespace account
