/*
 * Ties UI components to the generic property tweens by handing each helper a getter and a setter
 * of the component. Nearly all functions pass member functions straight through; the per-axis move
 * builds its own pair of lambdas, because it changes a single component of a vector. The tween
 * that the helper makes is returned as it is, so the caller can go on configuring it.
 */
#include "engine/tween/UiTweens.h"

#include "engine/math/Vector3.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

// Writes x and y together, so a per-axis X or Y tween running on the same rect competes with it
// and the later write wins.
Tween MoveAnchored(TweenEngine& a_engine, ui::RectTransform& a_rect, Vector2 a_end, float a_duration) {
    return ToProperty(a_engine, a_rect, &ui::RectTransform::AnchoredPosition, &ui::RectTransform::SetAnchoredPosition,
                      a_end, a_duration);
}

Tween MoveAnchoredAxis(TweenEngine& a_engine, ui::RectTransform& a_rect, Axis a_axis, float a_end, float a_duration) {
    // The enumerator's value is the component index, so the order of Axis has to match the x, y, z
    // order of Vector3. The lambdas capture it by value because they outlive this call.
    const int index = static_cast<int>(a_axis);
    return ToProperty(
        a_engine, a_rect, [index](const ui::RectTransform& a_r) { return a_r.AnchoredPosition3D()[index]; },
        [index](ui::RectTransform& a_r, float a_value) {
            // The position is read afresh for each write and one component replaced, so an X tween
            // and a Y tween can run on one rect without undoing each other's steps.
            Vector3 position = a_r.AnchoredPosition3D();
            position[index] = a_value;
            a_r.SetAnchoredPosition3D(position);
        },
        a_end, a_duration);
}

Tween PunchAnchored(TweenEngine& a_engine, ui::RectTransform& a_rect, Vector2 a_punch, float a_duration,
                    PunchOptions a_options) {
    return PunchProperty(a_engine, a_rect, &ui::RectTransform::AnchoredPosition,
                         &ui::RectTransform::SetAnchoredPosition, a_punch, a_duration, a_options);
}

Tween ShakeAnchored(TweenEngine& a_engine, ui::RectTransform& a_rect, float a_duration, Vector2 a_strength,
                    const ShakeOptions& a_options, Random& a_random) {
    return ShakeProperty(a_engine, a_rect, &ui::RectTransform::AnchoredPosition,
                         &ui::RectTransform::SetAnchoredPosition, a_duration, a_strength, a_options, a_random);
}

Tween JumpAnchored(TweenEngine& a_engine, ui::RectTransform& a_rect, Vector2 a_end, float a_power, int a_jumps,
                   float a_duration, Snapping a_snapping) {
    return JumpProperty(a_engine, a_rect, &ui::RectTransform::AnchoredPosition, &ui::RectTransform::SetAnchoredPosition,
                        a_end, a_power, a_jumps, a_duration, a_snapping);
}

Tween ChangeColor(TweenEngine& a_engine, ui::Graphic& a_graphic, Color a_end, float a_duration) {
    return ToProperty(a_engine, a_graphic, &ui::Graphic::GetColor, &ui::Graphic::SetColor, a_end, a_duration);
}

// The alpha is a channel of the colour here, so the fade works through the colour accessors, and a
// ChangeColor running on the same graphic competes with it.
Tween Fade(TweenEngine& a_engine, ui::Graphic& a_graphic, float a_alpha, float a_duration) {
    return FadeProperty(a_engine, a_graphic, &ui::Graphic::GetColor, &ui::Graphic::SetColor, a_alpha, a_duration);
}

Tween Fade(TweenEngine& a_engine, ui::CanvasGroup& a_group, float a_alpha, float a_duration) {
    return ToProperty(a_engine, a_group, &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha, a_alpha, a_duration);
}

Tween Fill(TweenEngine& a_engine, ui::Image& a_image, float a_amount, float a_duration) {
    return ToProperty(a_engine, a_image, &ui::Image::FillAmount, &ui::Image::SetFillAmount, a_amount, a_duration);
}

} // namespace engine::tween
