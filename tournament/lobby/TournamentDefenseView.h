#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tournament/lobby/TournamentDefenseViewModel.h"

namespace tournament {

class TournamentDefenseView final : public frame::ZVKPlainView<TournamentDefenseView, TournamentDefenseViewModel> {};

} // namespace tournament
