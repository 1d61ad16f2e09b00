#pragma once

#include "account/login/ZVKForgotPasswordViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKForgotPasswordView final : public frame::ZVKPlainView<ZVKForgotPasswordView, ZVKForgotPasswordViewModel> {};

} // namespace account
