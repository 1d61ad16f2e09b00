#pragma once

#include <cstdint>

namespace arcade {

// The Protector game's phases: the briefing panel, play, and the wait for the result screen.
enum class ProtectorState : std::int32_t { Intro = 0, Game = 1, End = 2 };

} // namespace arcade
