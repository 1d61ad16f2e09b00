#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/profile/ZVKProfileEditViewModel.h"

namespace home {

class ZVKProfileEditView final : public frame::ZVKPlainView<ZVKProfileEditView, ZVKProfileEditViewModel> {};

} // namespace home
