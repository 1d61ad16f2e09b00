#pragma once
// A sprite mask as state: the sprite whose shape cuts the sprites behind it, and the range of sorting
// orders it cuts. Nothing is masked; screens and their helpers set the sprite, tests read it.
//
//   auto& mask = window.AddComponent<engine::SpriteMask>();
//   mask.SetSprite(frame.GetSprite());
//   mask.SetCustomRangeActive(true);  mask.SetBackSortingOrder(-1);  mask.SetFrontSortingOrder(2);
//
// Without a custom range the mask applies to every sprite; with one, to the sprites whose sorting order
// (SpriteRenderer::SortingOrder) lies above the back order and up to the front order. The sprite is
// shared with whoever else holds it. Main thread only.

#include <memory>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask final : public CopyableComponent<SpriteMask> {
public:
    SpriteMask() = default;

    // The shape; null cuts nothing.
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const noexcept { return m_sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> a_sprite);

    // The sorting range it applies to.
    [[nodiscard]] bool IsCustomRangeActive() const noexcept { return m_isCustomRangeActive; }
    void SetCustomRangeActive(bool a_active) { m_isCustomRangeActive = a_active; }
    [[nodiscard]] int FrontSortingOrder() const noexcept { return m_frontSortingOrder; }
    void SetFrontSortingOrder(int a_order) { m_frontSortingOrder = a_order; }
    [[nodiscard]] int BackSortingOrder() const noexcept { return m_backSortingOrder; }
    void SetBackSortingOrder(int a_order) { m_backSortingOrder = a_order; }

    // Templates give the sprite by asset path and the range.
    static constexpr auto SerializedFields() {
        return json::FieldList(json::Field("m_sprite", &SpriteMask::m_sprite),
                               json::Field("m_isCustomRangeActive", &SpriteMask::m_isCustomRangeActive),
                               json::Field("m_frontSortingOrder", &SpriteMask::m_frontSortingOrder),
                               json::Field("m_backSortingOrder", &SpriteMask::m_backSortingOrder));
    }

private:
    AssetRef<Sprite> m_sprite{};
    bool m_isCustomRangeActive{};
    int m_frontSortingOrder{};
    int m_backSortingOrder{};
};

} // namespace engine
