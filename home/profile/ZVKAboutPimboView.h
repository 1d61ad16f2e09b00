#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/profile/ZVKAboutPimboViewModel.h"

namespace home {

class ZVKAboutPimboView final : public frame::ZVKPlainView<ZVKAboutPimboView, ZVKAboutPimboViewModel> {};

} // namespace home
