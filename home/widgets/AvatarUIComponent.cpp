/*
 * Dresses the avatar by switching and colouring a fixed set of image references, each resolved at
 * the moment of the call and skipped when its part is missing. Init runs the other setters in turn
 * to give a known starting look, and owners then call SetPhoto when a picture arrives. Whether a
 * photo is showing is not stored in a field: the photo image's own enabled flag holds it. The one
 * piece of state kept here is m_alreadyAnimated, which outlasts repeated Init calls.
 */
#include "home/widgets/AvatarUIComponent.h"

#include "engine/animation/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace home {
namespace {

using engine::Color;
using engine::ui::Image;

void Colour(const engine::Ref<Image>& a_image, Color a_color) {
    if (Image* image = a_image.Get()) image->SetColor(a_color);
}

void Enable(const engine::Ref<Image>& a_image, bool a_enabled) {
    if (Image* image = a_image.Get()) image->SetEnabled(a_enabled);
}

void Activate(const engine::Ref<Image>& a_image, bool a_active) {
    if (Image* image = a_image.Get()) image->Object().SetActive(a_active);
}

// The empty result lets a caller tell a missing part from a part that has a colour.
std::optional<Color> ColourOf(const engine::Ref<Image>& a_image) {
    if (const Image* image = a_image.Get()) return image->GetColor();
    return std::nullopt;
}

} // namespace

void AvatarUIComponent::Init(bool a_animated, bool a_needsToLoad, bool a_visibleAtBegin) {
    SetShadowSize(DEFAULT_SHADOW_SIZE);
    DefaultColoring();
    DrawAsSeen(false);
    if (a_needsToLoad) {
        SetAsLoading();
    } else {
        SetPhoto(nullptr);
    }
    // The flag is spent by the first Init even when a_animated is false: Init(false, ...) followed
    // by Init(true, ...) gives true && !true, so the Animation stays disabled.
    EnablePopIn(a_animated && !m_alreadyAnimated);
    m_alreadyAnimated = true;
    // Activation comes last, so the looks are set before the object is shown.
    Object().SetActive(a_visibleAtBegin);
}

void AvatarUIComponent::EnablePopIn(bool a_enabled) {
    if (engine::Animation* popIn = Object().GetComponent<engine::Animation>()) popIn->SetEnabled(a_enabled);
}

// Only the enabled flags change, so the photo image keeps its earlier sprite: GetPhoto can still
// return one while PhotoIsSet is false.
void AvatarUIComponent::SetAsLoading() {
    Enable(m_photo, false);
    Enable(m_placeHolder, false);
    Activate(m_loadingBg, true);
}

void AvatarUIComponent::SetPhoto(std::shared_ptr<engine::Sprite> a_sprite) {
    Activate(m_loadingBg, false);
    // Read before the move below, which leaves a_sprite null.
    const bool hasSprite = a_sprite != nullptr;
    if (Image* photo = m_photo.Get()) {
        photo->SetSprite(std::move(a_sprite));
        photo->SetEnabled(hasSprite);
    }
    Enable(m_placeHolder, !hasSprite);
}

bool AvatarUIComponent::PhotoIsSet() const {
    const Image* photo = m_photo.Get();
    return photo != nullptr && photo->IsEnabled();
}

std::shared_ptr<engine::Sprite> AvatarUIComponent::GetPhoto() const {
    const Image* photo = m_photo.Get();
    return photo != nullptr ? photo->GetSprite() : nullptr;
}

void AvatarUIComponent::HideImage(bool a_hide) {
    // Works through the tint alone, so a hidden photo still counts as set for PhotoIsSet.
    const Color tint{1.0f, 1.0f, 1.0f, a_hide ? 0.0f : 1.0f};
    for (const engine::Ref<Image>* picture : {&m_photo, &m_placeHolder})
        if (Image* image = picture->Get()) image->SetTint(tint);
}

void AvatarUIComponent::DrawAsSeen(bool a_isSeen) {
    if (engine::SceneObject* seen = m_seen.Get()) seen->SetActive(a_isSeen);
    // Unseen keeps whatever colours the avatar has; only a colour call restores them.
    if (a_isSeen) SetBorderAndBgColor(SEEN_COLOR, SEEN_COLOR, SEEN_BOTTOM_COLOR);
}

void AvatarUIComponent::ShadowVisible(bool a_isVisible) {
    Enable(m_shadow, a_isVisible);
}

void AvatarUIComponent::SetShadowSize(float a_scale) {
    if (Image* shadow = m_shadow.Get()) shadow->Object().GetTransform().SetLocalScale({a_scale, a_scale, a_scale});
}

void AvatarUIComponent::DefaultColoring() {
    SetBorderColor(DEFAULT_COLOR);
    SetBackgroundColor(DEFAULT_COLOR);
    SetLoadingColor(DEFAULT_COLOR, DEFAULT_LOADING_POINTS);
}

void AvatarUIComponent::SetBorderColor(Color a_color) {
    Colour(m_border, a_color);
}

void AvatarUIComponent::SetBackgroundColor(Color a_top, Color a_bottom) {
    Colour(m_bgTopColor, a_top);
    Colour(m_bgBottomColor, a_bottom);
}

void AvatarUIComponent::SetBorderAndBgColor(Color a_border, Color a_top, Color a_bottom) {
    SetBorderColor(a_border);
    SetBackgroundColor(a_top, a_bottom);
}

void AvatarUIComponent::SetLoadingColor(Color a_background, Color a_points) {
    Colour(m_loadingBg, a_background);
    Colour(m_loadingPoints, a_points);
}

void AvatarUIComponent::CopyColors(const AvatarUIComponent& a_other) {
    if (const std::optional<Color> border = a_other.GetBorderColor()) SetBorderColor(*border);
    // The halves are copied one by one because SetBackgroundColor needs both colours, and either
    // may be absent in the other avatar.
    const auto [top, bottom] = a_other.GetBackgroundColors();
    if (top) Colour(m_bgTopColor, *top);
    if (bottom) Colour(m_bgBottomColor, *bottom);
}

std::optional<Color> AvatarUIComponent::GetBorderColor() const {
    return ColourOf(m_border);
}

AvatarUIComponent::BackgroundColors AvatarUIComponent::GetBackgroundColors() const {
    return {ColourOf(m_bgTopColor), ColourOf(m_bgBottomColor)};
}

} // namespace home
