#pragma once

namespace tournament {

// Registers the feature's screen views, the result screens' counters, box, chests and mascot model with their
// state hooks and assets, as what templates may name.
void RegisterTournamentScreens();

} // namespace tournament
