#pragma once

#include "account/welcome/ZVKWelcomeViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKWelcomeView final : public frame::ZVKPlainView<ZVKWelcomeView, ZVKWelcomeViewModel> {};

} // namespace account
