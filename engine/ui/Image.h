#pragma once
// An image: a sprite (or a plain rectangle of its colour without one), drawn simple, sliced, tiled or
// filled, with the fill amount, method and origin of a filled image.
//
//   Image& icon = CreateUiObject("Icon", &card).AddComponent<Image>();
//   icon.SetSprite(sprite);  icon.SetNativeSize();           // as big as the sprite's pixels
//   timer.SetType(Image::Type::Filled);  timer.SetFillMethod(Image::FillMethod::Radial360);  timer.SetFillAmount(0.25f);
//
// Sizes: one sprite pixel is 1 / PixelsPerUnit canvas units, PixelsPerUnit being the sprite's pixels
// per unit over the canvas's reference pixels per unit (100 without a canvas); a simple or filled image
// reports the sprite's size to layout, a sliced or tiled one no preferred size (sprites here have no
// borders). The sprite is shared with whoever else holds it. Main thread only.

#include <memory>

#include "engine/core/AssetRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Image : public CopyableComponent<Image, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;

    // The sprite; null draws a plain rectangle of the colour.
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const noexcept { return m_sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> a_sprite);

    // How it is drawn.
    [[nodiscard]] Type GetType() const noexcept { return m_type; }
    void SetType(Type a_type);
    [[nodiscard]] bool PreserveAspect() const noexcept { return m_preserveAspect; }
    void SetPreserveAspect(bool a_preserve) { m_preserveAspect = a_preserve; }
    [[nodiscard]] bool FillCenter() const noexcept { return m_fillCenter; }
    void SetFillCenter(bool a_fill) { m_fillCenter = a_fill; }
    [[nodiscard]] FillMethod GetFillMethod() const noexcept { return m_fillMethod; }
    void SetFillMethod(FillMethod a_method) { m_fillMethod = a_method; }
    // 0..1, clamped.
    [[nodiscard]] float FillAmount() const noexcept { return m_fillAmount; }
    void SetFillAmount(float a_amount);
    [[nodiscard]] bool FillClockwise() const noexcept { return m_fillClockwise; }
    void SetFillClockwise(bool a_clockwise) { m_fillClockwise = a_clockwise; }
    // The edge or corner the fill starts from, numbered as the fill method numbers them (0 left,
    // bottom or bottom-left first).
    [[nodiscard]] int FillOrigin() const noexcept { return m_fillOrigin; }
    void SetFillOrigin(int a_origin) { m_fillOrigin = a_origin; }
    [[nodiscard]] float PixelsPerUnitMultiplier() const noexcept { return m_pixelsPerUnitMultiplier; }
    // Throws std::invalid_argument for a multiplier not above 0.
    void SetPixelsPerUnitMultiplier(float a_multiplier);

    // Sizes.
    [[nodiscard]] float PixelsPerUnit() const;
    // Sets the anchors together and the size to the sprite's, in canvas units; does nothing without a
    // sprite.
    void SetNativeSize();
    [[nodiscard]] float MinWidth() const override { return 0.0f; }
    [[nodiscard]] float PreferredWidth() const override { return PreferredSize(0); }
    [[nodiscard]] float MinHeight() const override { return 0.0f; }
    [[nodiscard]] float PreferredHeight() const override { return PreferredSize(1); }

private:
    [[nodiscard]] float PreferredSize(int a_axis) const;

    AssetRef<Sprite> m_sprite{};
    Type m_type{Type::Simple};
    bool m_preserveAspect{};
    bool m_fillCenter{true};
    FillMethod m_fillMethod{FillMethod::Radial360};
    float m_fillAmount{1.0f};
    bool m_fillClockwise{true};
    int m_fillOrigin{};
    float m_pixelsPerUnitMultiplier{1.0f};
};

} // namespace engine::ui
