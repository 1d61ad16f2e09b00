#pragma once

#include "account/update/ZVKUpdatePasswordViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKUpdatePasswordView final : public frame::ZVKPlainView<ZVKUpdatePasswordView, ZVKUpdatePasswordViewModel> {};

} // namespace account
