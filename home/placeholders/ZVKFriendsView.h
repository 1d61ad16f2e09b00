#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/placeholders/ZVKFriendsViewModel.h"

namespace home {

class ZVKFriendsView final : public frame::ZVKPlainView<ZVKFriendsView, ZVKFriendsViewModel> {};

} // namespace home
