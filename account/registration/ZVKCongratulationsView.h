#pragma once

#include "account/registration/ZVKCongratulationsViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKCongratulationsView final : public frame::ZVKPlainView<ZVKCongratulationsView, ZVKCongratulationsViewModel> {};

} // namespace account
