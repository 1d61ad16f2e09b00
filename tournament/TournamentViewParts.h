#pragma once

namespace tournament {

// Registers the tournament road's view parts (the trunk picker with its entries, slots, detail and hand
// hint, and the daily participation prize) as components that templates may name.
void RegisterTournamentViewParts();

} // namespace tournament
