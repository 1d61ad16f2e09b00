#pragma once

namespace frame {

// Registers the shared panels' components (notification panel, tick line, connection overlay, info
// panels, end-of-game holder, no-camera-permission panel, retry pop-up) under their own names, so that
// templates can name them, and installs the retry pop-up's icons and clip. The game's start-up calls it once with the
// other game components; tests that load these templates call it too. Main thread only.
void RegisterSharedPanelComponents();

} // namespace frame
