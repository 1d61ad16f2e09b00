#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/profile/ZVKProfileSettingsViewModel.h"

namespace home {

class ZVKProfileSettingsView final : public frame::ZVKPlainView<ZVKProfileSettingsView, ZVKProfileSettingsViewModel> {};

} // namespace home
