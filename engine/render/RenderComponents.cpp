#include "engine/render/RenderComponents.h"

#include "engine/core/AssetRef.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderComponents() {
    // Scenes need a main camera to be tapped at all.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Renderer>("Renderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<SpriteMask>("SpriteMask");
    // Scenes carry their main light; its values are set by the code that dims or tints it.
    ComponentRegistry::Register<Light>("Light");
}

} // namespace engine
