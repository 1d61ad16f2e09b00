#include "engine/core/EngineComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Transform>("Transform");
    ui::RegisterUiComponents();
}

} // namespace engine
