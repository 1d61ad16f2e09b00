#pragma once

namespace tournament {

// Registers the feature's screen views, and the result screen's counters, box with its state hooks and
// assets, as what templates may name.
void RegisterTournamentScreens();

} // namespace tournament
