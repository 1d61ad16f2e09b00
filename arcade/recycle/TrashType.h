#pragma once

#include <cstdint>

namespace arcade {

// The kinds of rubbish and of bins in the Recycle game; only Plastic to Paper are ever drawn.
enum class TrashType : std::int32_t { None = 0, Plastic = 1, Bio = 2, Glass = 3, Paper = 4 };

// The Recycle game's phases: the briefing panel, play, and the wait for the result screen.
enum class RecycleGameState : std::int32_t { Begin = 0, OnGame = 1, EndGame = 2 };

// The name of a kind, as its pieces are named on the screen; throws std::out_of_range outside Plastic to
// Paper.
[[nodiscard]] const char* TrashTypeName(TrashType a_type);

} // namespace arcade
