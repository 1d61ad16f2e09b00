#pragma once

#include "account/update/ZVKForceUpdateAppViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKForceUpdateAppView final : public frame::ZVKPlainView<ZVKForceUpdateAppView, ZVKForceUpdateAppViewModel> {};

} // namespace account
