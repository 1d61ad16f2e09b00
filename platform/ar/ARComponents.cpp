/*
 * Ties each AR component type to a name string in the engine's registry; the string is independent
 * of the C++ class name.
 */
#include "platform/ar/ARComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "platform/ar/ARBackgroundPlane.h"
#include "platform/ar/ARCameraBehaviour.h"

namespace platform {

void RegisterARComponents() {
    engine::ComponentRegistry::Register<ARCameraBehaviour>("ARCameraBehaviour");
    engine::ComponentRegistry::Register<ARBackgroundPlane>("ARBackgroundPlane");
}

} // namespace platform
