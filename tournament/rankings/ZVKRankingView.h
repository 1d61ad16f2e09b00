#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tournament/rankings/ZVKRankingViewModel.h"

namespace tournament {

class ZVKRankingView final : public frame::ZVKPlainView<ZVKRankingView, ZVKRankingViewModel> {};

} // namespace tournament
