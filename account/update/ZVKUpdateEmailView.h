#pragma once

#include "account/update/ZVKUpdatePasswordViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKUpdateEmailView final : public frame::ZVKPlainView<ZVKUpdateEmailView, ZVKUpdatePasswordViewModel> {};

} // namespace account
