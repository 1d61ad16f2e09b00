#pragma once

#include "account/registration/ZVKRegisterEmailViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKRegisterEmailView final : public frame::ZVKPlainView<ZVKRegisterEmailView, ZVKRegisterEmailViewModel> {};

} // namespace account
