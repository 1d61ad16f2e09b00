#include "engine/render/SpriteMask.h"

#include <utility>

namespace engine {

void SpriteMask::SetSprite(std::shared_ptr<Sprite> a_sprite) {
    // Helpers copy a renderer's sprite in every frame; the one it already has keeps its asset path.
    if (a_sprite == m_sprite.Shared()) return;
    m_sprite = AssetRef<Sprite>({}, std::move(a_sprite));
}

} // namespace engine
