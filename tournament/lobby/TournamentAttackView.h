#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tournament/lobby/TournamentAttackViewModel.h"

namespace tournament {

class TournamentAttackView final : public frame::ZVKPlainView<TournamentAttackView, TournamentAttackViewModel> {};

} // namespace tournament
