#pragma once

#include "engine/core/Component.h"

namespace platform {

// The AR camera SDK's camera behaviour, on the object of the camera that draws the AR view: while it is
// enabled the SDK's camera runs.
//
//   rig.CreateChild("ARCamera").AddComponent<platform::ARCameraBehaviour>();   // with an engine::Camera beside it
//
// Enabling starts the installed ARCameraSdk's camera and disabling stops it; without an installed SDK it
// does nothing. Main thread only.
class ARCameraBehaviour final : public engine::CopyableComponent<ARCameraBehaviour> {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
