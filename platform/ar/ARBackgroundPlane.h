#pragma once

#include "engine/core/Component.h"

namespace platform {

// The AR camera SDK's background plane, below the camera behaviour's object: the surface the device
// camera's image is drawn on, behind everything else. Nothing is drawn headless; it marks the object.
class ARBackgroundPlane final : public engine::CopyableComponent<ARBackgroundPlane> {};

} // namespace platform
