#pragma once

#include "account/registration/ZVKRegisterNameViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKRegisterNameView final : public frame::ZVKPlainView<ZVKRegisterNameView, ZVKRegisterNameViewModel> {};

} // namespace account
