#pragma once
// A probe component for player scripts: writes to the log the pointer hooks its object's collider
// receives, with the frame, so that scripts can check that their taps reach what lies under them
// ("expect log pointer down on Target at frame 1").
//
//   {"name": "Target", "components": [{"type": "SphereCollider"}, {"type": "PointerLog"}]}
//   // after `tap 540 960` and two frames: "log: pointer down on Target at frame 1",
//   // "log: pointer up on Target at frame 2", "log: click on Target at frame 2"
//
// Registered by the player's start-up step "probes"; game code never uses it. Main thread only.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/ColliderPointerHandler.h"

namespace app {

class PointerLog : public engine::CopyableComponent<PointerLog>, public engine::IColliderPointerHandler {
public:
    void OnPointerDownOnCollider() override { Write("pointer down"); }
    void OnPointerUpOnCollider() override { Write("pointer up"); }
    void OnPointerClickOnCollider() override { Write("click"); }

private:
    void Write(std::string_view a_what) const;
};

} // namespace app
