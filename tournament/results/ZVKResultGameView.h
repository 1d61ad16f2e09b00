#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tournament/results/ZVKResultGameViewModel.h"

namespace tournament {

class ZVKResultGameView final : public frame::ZVKPlainView<ZVKResultGameView, ZVKResultGameViewModel> {};

} // namespace tournament
