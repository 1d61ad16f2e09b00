#pragma once

#include "account/legal/ZVKGameRulesViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKGameRulesView final : public frame::ZVKPlainView<ZVKGameRulesView, ZVKGameRulesViewModel> {};

} // namespace account
