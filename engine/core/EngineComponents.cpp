#include "engine/core/EngineComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Transform>("Transform");
}

} // namespace engine
