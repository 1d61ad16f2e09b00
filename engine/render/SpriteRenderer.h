#pragma once
// A renderer that draws a sprite: the sprite, its tint, its mirroring on either axis and its order
// among sprites. Nothing is drawn; cameras cull it by its bounds, as any renderer, and masks copy its
// sprite.
//
//   auto& coin = object.AddComponent<engine::SpriteRenderer>();
//   coin.SetSprite(sprite);                                   // 256 × 128 pixels at 100 per unit
//   const engine::Bounds box = coin.GetBounds();              // 2.56 × 1.28 units around the pivot, in the world
//
// Local bounds: the sprite's rectangle in units around its pivot (Sprite::LocalBounds) with no depth,
// mirrored about the pivot on a flipped axis; an empty box at the object's origin without a sprite. The
// transform places it as it places any renderer's box, and the box set with SetLocalBounds is not used.
// The colour tints what the materials show (DisplayColor). The sprite is shared with whoever else holds
// it. Main thread only.

#include <memory>

#include "engine/core/AssetRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public CopyableComponent<SpriteRenderer, Renderer> {
public:
    SpriteRenderer() = default;

    // What it draws; null draws nothing.
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const noexcept { return m_sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> a_sprite);

    // How it is drawn.
    [[nodiscard]] Color GetColor() const noexcept { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }
    // Mirroring about the pivot, per axis.
    [[nodiscard]] bool FlipX() const noexcept { return m_flipX; }
    void SetFlipX(bool a_flip) { m_flipX = a_flip; }
    [[nodiscard]] bool FlipY() const noexcept { return m_flipY; }
    void SetFlipY(bool a_flip) { m_flipY = a_flip; }
    // Among sprites, a higher order is drawn over a lower one; masks select sprites by it.
    [[nodiscard]] int SortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int a_order) { m_sortingOrder = a_order; }

    // As a renderer.
    [[nodiscard]] Bounds LocalBounds() const override;
    [[nodiscard]] Color DisplayColor() const override;

    // Templates give the sprite by asset path, the materials as any renderer, and the drawing settings.
    static constexpr auto SerializedFields() {
        return json::FieldList(Renderer::MaterialFields(), json::Field("m_sprite", &SpriteRenderer::m_sprite),
                               json::Field("m_color", &SpriteRenderer::m_color),
                               json::Field("m_flipX", &SpriteRenderer::m_flipX),
                               json::Field("m_flipY", &SpriteRenderer::m_flipY),
                               json::Field("m_sortingOrder", &SpriteRenderer::m_sortingOrder));
    }

private:
    AssetRef<Sprite> m_sprite{};
    Color m_color{Color::White()};
    bool m_flipX{};
    bool m_flipY{};
    int m_sortingOrder{};
};

} // namespace engine
