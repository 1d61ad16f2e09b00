#pragma once

namespace tapgame {

// Registers the game frame's components that screen templates name: the audio pool and the clip
// collections of the tap games.
void RegisterTapGameFrameComponents();

} // namespace tapgame
