#pragma once
// A probe component for player scripts: writes each key that goes down to the log with its frame, so
// that scripts can check that their keys reach the game's input ("expect log key down Escape").
//
//   {"type": "KeyLog"}                        // in a scene template
//   // after `key back` and one frame: "log: key down Escape at frame 1"
//
// Registered by the player's start-up step "probes"; game code never uses it. Main thread only.

#include "engine/core/Component.h"

namespace app {

class KeyLog : public engine::CopyableComponent<KeyLog> {
protected:
    void OnFrame() override;
};

} // namespace app
