#pragma once

namespace tournament {

// Registers the rankings' widgets (the public profile, the list and podium rows, the footer, the
// history cell and the retries panel) as components
// that templates may name.
void RegisterRankingComponents();

} // namespace tournament
