#pragma once

#include "home/placeholders/ZVKFriendsViewModel.h"
#include "home/placeholders/ZVKPlaceholderView.h"

namespace home {

// The friends screen ("Friends"), without content yet.
class ZVKFriendsView final : public ZVKPlaceholderView<ZVKFriendsView, ZVKFriendsViewModel> {};

} // namespace home
