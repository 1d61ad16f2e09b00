/*
 * Hands out markers from a pool that grows on demand, and tints their image. Whether a marker is
 * free depends on its held flag, not on its visibility.
 */
#include "arcade/shooter/MeteorMarker.h"

#include "engine/core/Objects.h"

namespace arcade {

MeteorMarker::MeteorMarker(const MeteorMarker& a_other)
    : CopyableComponent(a_other), m_rectTransform(a_other.m_rectTransform), m_image(a_other.m_image),
      m_arrow(a_other.m_arrow) {}

MeteorMarker& MeteorMarker::TakeFree(tapgame::Pooling::ComponentPool<MeteorMarker>& a_pool,
                                     const MeteorMarker& a_base) {
    // The search does not mark its result as held; the caller's pair does, so make that pair
    // before calling again.
    for (const engine::Ref<MeteorMarker>& member : a_pool)
        if (member && !member->IsHeld()) return *member;
    MeteorMarker& copy = engine::Instantiate(a_base, a_base.Object().Parent());
    a_pool.emplace_back(copy);
    return copy;
}

void MeteorMarker::SetColor(engine::Color a_color) {
    if (engine::ui::Image* image = m_image.Get()) image->SetColor(a_color);
}

} // namespace arcade
