#pragma once

namespace frame {

// Registers the game's component types that templates and scenes name (the application controller,
// every screen's view, the shared panels, the backend connection keeper and the AR rig) and the
// components the reflection utilities can list. Called by the player at start and by tests that load
// the game's templates.
void RegisterGameComponents();

} // namespace frame
