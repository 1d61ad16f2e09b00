/*
 * Holds an image's settings and works out its size in canvas units from the sprite's pixels.
 * Setters that can change the size reported to layout ask for a rebuild through SetLayoutDirty.
 */
#include "engine/ui/Image.h"

#include <stdexcept>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(std::shared_ptr<Sprite> a_sprite) {
    if (a_sprite == m_sprite.Shared()) return;
    m_sprite = AssetRef<Sprite>({}, std::move(a_sprite));
    SetLayoutDirty();
}

void Image::SetType(Type a_type) {
    m_type = a_type;
    SetLayoutDirty();
}

void Image::SetFillAmount(float a_amount) {
    // No layout rebuild is asked for, since the reported sizes do not depend on the fill.
    m_fillAmount = Mathf::Clamp01(a_amount);
}

void Image::SetPixelsPerUnitMultiplier(float a_multiplier) {
    // Written as a negation so that NaN is refused too.
    if (!(a_multiplier > 0.0f))
        throw std::invalid_argument("Image::SetPixelsPerUnitMultiplier needs a multiplier above 0");
    m_pixelsPerUnitMultiplier = a_multiplier;
    SetLayoutDirty();
}

float Image::PixelsPerUnit() const {
    const float spritePixelsPerUnit = m_sprite ? m_sprite->PixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
    const Canvas* canvas = GetCanvas();
    const float reference =
        canvas != nullptr ? canvas->ReferencePixelsPerUnit() : Canvas::kDefaultReferencePixelsPerUnit;
    // A sprite of 200 pixels per unit against a reference of 100 gives 2, so 64 pixels span 32
    // canvas units.
    return spritePixelsPerUnit / reference;
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!m_sprite || rect == nullptr) return;
    const float pixelsPerUnit = PixelsPerUnit();
    // The size delta is the full size once the anchors coincide, so they are joined first.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(m_sprite->GetRect().Size() / pixelsPerUnit);
    SetLayoutDirty();
}

float Image::PreferredSize(int a_axis) const {
    // Sliced and tiled images take their preferred size from the sprite's borders, which sprites here do
    // not have.
    if (!m_sprite || m_type == Type::Sliced || m_type == Type::Tiled) return 0.0f;
    return m_sprite->GetRect().Size()[a_axis] / PixelsPerUnit();
}

} // namespace engine::ui
