#pragma once

#include "account/registration/ZVKRegisterPasswordConfirmViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKRegisterPasswordConfirmView final
    : public frame::ZVKPlainView<ZVKRegisterPasswordConfirmView, ZVKRegisterPasswordConfirmViewModel> {};

} // namespace account
