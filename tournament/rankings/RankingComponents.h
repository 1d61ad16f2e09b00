#pragma once

namespace tournament {

// Registers the rankings' widgets as components that templates may name.
void RegisterRankingComponents();

} // namespace tournament
