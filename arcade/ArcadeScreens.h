#pragma once

namespace arcade {

// Registers the feature's screen views, panels, effects and sound collections as components that
// templates may name.
void RegisterArcadeScreens();

} // namespace arcade
