#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tournament/lobby/TournamentIntroViewModel.h"

namespace tournament {

class TournamentIntroView final : public frame::ZVKPlainView<TournamentIntroView, TournamentIntroViewModel> {};

} // namespace tournament
