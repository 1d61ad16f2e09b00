#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/carousel/ZVKHomeViewModel.h"

namespace home {

class ZVKHomeView final : public frame::ZVKPlainView<ZVKHomeView, ZVKHomeViewModel> {};

} // namespace home
