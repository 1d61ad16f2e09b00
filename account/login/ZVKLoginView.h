#pragma once

#include "account/login/ZVKLoginViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKLoginView final : public frame::ZVKPlainView<ZVKLoginView, ZVKLoginViewModel> {};

} // namespace account
