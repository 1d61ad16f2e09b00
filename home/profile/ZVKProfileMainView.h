#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/profile/ZVKProfileMainViewModel.h"

namespace home {

class ZVKProfileMainView final : public frame::ZVKPlainView<ZVKProfileMainView, ZVKProfileMainViewModel> {};

} // namespace home
