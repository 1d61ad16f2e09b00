/*
 * Derives the second material's offset from the total time rather than adding per frame, so the
 * scroll is independent of frame rate.
 */
#include "arcade/effects/TextureOffset.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace arcade {

void TextureOffset::OnFrame() {
    engine::Renderer* renderer = render.Get();
    if (renderer == nullptr || renderer->GetSharedMaterials().size() < 2) return;
    renderer->GetMaterials()[1]->SetMainTextureOffset({0.0f, engine::Time::TimeSinceStart() * scrollSpeed});
}

} // namespace arcade
