#pragma once

namespace arcade {

// Registers the feature's screen views, panels, effects and sound collections as components that
// templates may name, and serves the arcade's own assets.
void RegisterArcadeScreens();

} // namespace arcade
