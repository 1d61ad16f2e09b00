#pragma once

namespace tournament {

// The sections of the ranking screen.
enum class RankingViewSection { None, Now, LastGame, Donations };

} // namespace tournament
