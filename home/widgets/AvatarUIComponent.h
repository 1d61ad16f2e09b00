#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace engine {
class Sprite;
}

namespace home {

// The round player picture: a photo or a placeholder, a loading look while the photo is fetched, a border
// ring, a background of two halves coloured apart, a seen mark, a drop shadow and a pop-in animation.
//
//   avatar.Init(false, player.HasPicture(), true);       // loading look when a photo is coming
//   avatar.ShadowVisible(true);
//   avatar.SetPhoto(resource.ToSprite());                 // once the photo arrived; null shows the placeholder
//
// Its owners fetch the photo; the component never fetches anything. The border and the two halves may be
// missing from a template: colour calls then change only the parts that are there. The pop-in (the
// Animation on the same object) is enabled at most once in the component's life. Main thread only.
class AvatarUIComponent final : public engine::CopyableComponent<AvatarUIComponent> {
public:
    // Where the app's resources keep the avatar's template.
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/AvatarUIComponent"};

    // The colours of the avatar's own looks.
    static constexpr engine::Color DEFAULT_COLOR{249.0f / 255.0f, 249.0f / 255.0f, 249.0f / 255.0f, 1.0f};
    static constexpr engine::Color DEFAULT_LOADING_POINTS{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color SEEN_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color SEEN_BOTTOM_COLOR{227.0f / 255.0f, 227.0f / 255.0f, 227.0f / 255.0f, 1.0f};
    static constexpr float DEFAULT_SHADOW_SIZE{1.2f};

    // The colours of the two background halves, top first; nothing for a half the template lacks.
    using BackgroundColors = std::pair<std::optional<engine::Color>, std::optional<engine::Color>>;

    AvatarUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = AvatarUIComponent;
        return engine::json::FieldList(
            Field("shadow", &Self::m_shadow), Field("bgTopColor", &Self::m_bgTopColor),
            Field("bgBottomColor", &Self::m_bgBottomColor), Field("border", &Self::m_border),
            Field("loadingBg", &Self::m_loadingBg), Field("loadingPoints", &Self::m_loadingPoints),
            Field("placeHolder", &Self::m_placeHolder), Field("photo", &Self::m_photo), Field("seen", &Self::m_seen));
    }

    // Start: shadow, default colours, not seen, the loading look or the placeholder, the pop-in (enabled
    // only when a_animated and never before), then the object shown or hidden per a_visibleAtBegin.
    void Init(bool a_animated, bool a_needsToLoad, bool a_visibleAtBegin);

    // Looks
    void SetAsLoading();
    // Null shows the placeholder; a sprite shows the photo. Either way the loading look ends.
    void SetPhoto(std::shared_ptr<engine::Sprite> a_sprite);
    [[nodiscard]] bool PhotoIsSet() const;
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetPhoto() const;
    // Makes the photo and the placeholder fully transparent, or opaque again, whichever of them is shown.
    void HideImage(bool a_hide);
    // Shows or hides the seen mark; seen also whitens the border and the top half and greys the bottom.
    void DrawAsSeen(bool a_isSeen);
    void ShadowVisible(bool a_isVisible);
    void SetShadowSize(float a_scale);

    // Colours
    void DefaultColoring();
    void SetBorderColor(engine::Color a_color);
    void SetBackgroundColor(engine::Color a_top, engine::Color a_bottom);
    void SetBackgroundColor(engine::Color a_color) { SetBackgroundColor(a_color, a_color); }
    void SetBorderAndBgColor(engine::Color a_color) { SetBorderAndBgColor(a_color, a_color, a_color); }
    void SetBorderAndBgColor(engine::Color a_border, engine::Color a_background) {
        SetBorderAndBgColor(a_border, a_background, a_background);
    }
    void SetBorderAndBgColor(engine::Color a_border, engine::Color a_top, engine::Color a_bottom);
    void SetLoadingColor(engine::Color a_background, engine::Color a_points);
    // Takes the other avatar's border and background colours, for the parts both avatars have.
    void CopyColors(const AvatarUIComponent& a_other);
    [[nodiscard]] std::optional<engine::Color> GetBorderColor() const;
    [[nodiscard]] BackgroundColors GetBackgroundColors() const;

    // Whether an Init has run: the pop-in is spent from then on.
    [[nodiscard]] bool AlreadyAnimated() const noexcept { return m_alreadyAnimated; }

private:
    void EnablePopIn(bool a_enabled);

    engine::Ref<engine::ui::Image> m_shadow;
    engine::Ref<engine::ui::Image> m_bgTopColor;
    engine::Ref<engine::ui::Image> m_bgBottomColor;
    engine::Ref<engine::ui::Image> m_border;
    engine::Ref<engine::ui::Image> m_loadingBg;
    engine::Ref<engine::ui::Image> m_loadingPoints;
    engine::Ref<engine::ui::Image> m_placeHolder;
    engine::Ref<engine::ui::Image> m_photo;
    engine::Ref<engine::SceneObject> m_seen;
    bool m_alreadyAnimated{};
};

} // namespace home
