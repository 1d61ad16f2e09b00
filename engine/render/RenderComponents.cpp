#include "engine/render/RenderComponents.h"

#include "engine/core/AssetRef.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Renderer>("Renderer");
}

} // namespace engine
