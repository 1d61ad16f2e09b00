/*
 * Stores a null texture as the variant's empty state, so a held pointer can be dereferenced
 * unchecked, and sizes the rectangle from the texture's pixels.
 */
#include "engine/ui/RawImage.h"

#include <type_traits>
#include <utility>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<Texture2D> a_texture) {
    if (a_texture)
        m_texture = std::move(a_texture);
    else
        ClearTexture();
}

void RawImage::SetTexture(std::shared_ptr<RenderTexture> a_texture) {
    if (a_texture)
        m_texture = std::move(a_texture);
    else
        ClearTexture();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !HasTexture()) return;
    const Vector2 pixels = std::visit(
        [](const auto& a_texture) -> Vector2 {
            if constexpr (std::is_same_v<std::decay_t<decltype(a_texture)>, std::monostate>)
                return Vector2::Zero();
            else
                return {static_cast<float>(a_texture->Width()), static_cast<float>(a_texture->Height())};
        },
        m_texture);
    // With both anchors at one point the parent's size adds nothing and the size delta is the
    // whole size: a 1080 by 1920 texture shown at (0, 0, 0.5, 1) becomes 540 by 1920.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(Vector2::Scale(pixels, m_uvRect.Size()));
}

} // namespace engine::ui
