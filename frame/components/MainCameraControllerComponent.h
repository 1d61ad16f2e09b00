#pragma once

#include "engine/core/Component.h"

namespace frame {

// Switches on the camera of its own object when it first runs, and then removes the object's only child
// when it has exactly one (the stand-in view the scene keeps until its camera takes over).
//
// Main thread only.
class MainCameraControllerComponent final : public engine::CopyableComponent<MainCameraControllerComponent> {
protected:
    void OnFirstRun() override;
};

} // namespace frame
