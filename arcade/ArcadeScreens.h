#pragma once

namespace arcade {

// Registers the feature's screen views as components that templates may name.
void RegisterArcadeScreens();

} // namespace arcade
