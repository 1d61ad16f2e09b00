#pragma once

namespace tournament {

// Registers the feature's screen views as components that templates may name.
void RegisterTournamentScreens();

} // namespace tournament
