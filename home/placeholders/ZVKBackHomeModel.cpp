/*
 * Leads the placeholder screens home, giving NavigateFrom::Undefined as the origin.
 */
#include "home/placeholders/ZVKBackHomeModel.h"

#include "frame/navigation/INavigator.h"

namespace home {

void ZVKBackHomeModel::NavigateBack() {
    Navigator().Home(frame::NavigateFrom::Undefined);
}

} // namespace home
