/*
 * Builds the address of the app's store page and has the device open it.
 */
#include "account/update/ZVKForceUpdateAppViewModel.h"

#include "engine/device/Device.h"

namespace account {

std::string ZVKForceUpdateAppViewModel::StorePage() {
    // The prefix is a string_view, so it becomes a string before the join. It ends in "id=", which
    // the identifier must follow directly.
    return std::string(STORE_PAGE_PREFIX) + engine::Device::ApplicationIdentifier();
}

void ZVKForceUpdateAppViewModel::GoToStore() {
    engine::Device::OpenURL(StorePage());
}

} // namespace account
