#pragma once
// An image: a sprite (or a plain rectangle of its colour without one), drawn simple, sliced, tiled or
// filled, with the fill amount, method and origin of a filled image.
//
//   Image& icon = CreateUiObject("Icon", &card).AddComponent<Image>();
//   icon.SetSprite(sprite);  icon.SetNativeSize();           // as big as the sprite's pixels
//   timer.SetType(Image::Type::Filled);  timer.SetFillMethod(Image::FillMethod::Radial360); timer.SetFillAmount(0.25f);
//
// Sizes: one sprite pixel is 1 / PixelsPerUnit canvas units, PixelsPerUnit being the sprite's pixels
// per unit over the canvas's reference pixels per unit (100 without a canvas); a simple or filled image
// reports the sprite's size to layout, a sliced or tiled one no preferred size (sprites here have no
// borders). The sprite is shared with whoever else holds it. Main thread only.

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/AssetRef.h"
#include "engine/core/EnumNames.h"
#include "engine/json/FieldList.h"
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

    static auto SerializedFields() {
        return json::FieldList(
            Graphic::SerializedFields(), json::Field("m_sprite", &Image::m_sprite),
            json::Field("m_type", &Image::m_type), json::Field("m_preserveAspect", &Image::m_preserveAspect),
            json::Field("m_fillCenter", &Image::m_fillCenter), json::Field("m_fillMethod", &Image::m_fillMethod),
            json::Field("m_fillAmount", &Image::m_fillAmount), json::Field("m_fillClockwise", &Image::m_fillClockwise),
            json::Field("m_fillOrigin", &Image::m_fillOrigin),
            json::Field("m_pixelsPerUnitMultiplier", &Image::m_pixelsPerUnitMultiplier));
    }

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

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::Image::Type> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::Image::Type>, 4> VALUES{
        {{"Simple", engine::ui::Image::Type::Simple},
         {"Sliced", engine::ui::Image::Type::Sliced},
         {"Tiled", engine::ui::Image::Type::Tiled},
         {"Filled", engine::ui::Image::Type::Filled}}};
};

template <> struct engine::EnumNames<engine::ui::Image::FillMethod> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::Image::FillMethod>, 5> VALUES{
        {{"Horizontal", engine::ui::Image::FillMethod::Horizontal},
         {"Vertical", engine::ui::Image::FillMethod::Vertical},
         {"Radial90", engine::ui::Image::FillMethod::Radial90},
         {"Radial180", engine::ui::Image::FillMethod::Radial180},
         {"Radial360", engine::ui::Image::FillMethod::Radial360}}};
};
