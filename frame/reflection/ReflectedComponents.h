#pragma once

namespace frame {

// Registers, for the reflection utilities, the engine's component base with its public operations, the
// standard types their values use, and the frame's shared components whose own operations an editor list
// offers (the connection overlay, the tick-list line). Safe to call more than once; RegisterGameComponents
// calls it.
void RegisterReflectedComponents();

} // namespace frame
