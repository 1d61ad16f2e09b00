/*
 * Registers the SDK's AR components, then ARCameraComponent under the name string by which the
 * registry knows it.
 */
#include "services/ar/ARRigComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "platform/ar/ARComponents.h"
#include "services/ar/ARCameraComponent.h"

namespace services {

void RegisterARRigComponents() {
    platform::RegisterARComponents();
    engine::ComponentRegistry::Register<ARCameraComponent>("ARCameraComponent");
}

} // namespace services
