#pragma once

namespace platform {

// Registers the AR camera SDK's components (ARCameraBehaviour, ARBackgroundPlane) for templates.
void RegisterARComponents();

} // namespace platform
