#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/math/Vector3.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> a_sprite) {
    // Setting the sprite it already shows keeps the asset path a template gave it.
    if (a_sprite == m_sprite.Shared()) return;
    m_sprite = AssetRef<Sprite>({}, std::move(a_sprite));
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!m_sprite) return Bounds{};
    Bounds local = m_sprite->LocalBounds();
    // The pivot is the local origin, so mirroring about it negates the centre; the size stays.
    if (m_flipX) local.center.x = -local.center.x;
    if (m_flipY) local.center.y = -local.center.y;
    return local;
}

Color SpriteRenderer::DisplayColor() const {
    return m_color * Renderer::DisplayColor();
}

} // namespace engine
