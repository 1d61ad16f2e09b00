#pragma once

namespace services {

// Registers the AR rig's components for templates: ARCameraComponent and the AR camera SDK's camera
// behaviour and background plane. The screen recorder on the rig's root registers with its own layer.
void RegisterARRigComponents();

} // namespace services
