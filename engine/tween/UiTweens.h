#pragma once
// Tween shortcuts on the UI: the anchored position of a rect transform (whole, per axis, punch, shake and
// jump), the colour and fade of any graphic (images, raw images, labels), the alpha of a canvas group and the
// fill amount of an image.
//
//   tween::MoveAnchoredAxis(tweens, door, tween::Axis::X, -leftWidth, kTimeToMove).OnComplete(onEnd);
//   tween::Fade(tweens, group, 0.0f, 0.25f);                      // the whole group, its children included
//   tween::ShakeAnchored(tweens, hud, 0.45f, {70.0f, 70.0f}, {.m_vibrato = 60}, random);
//
// Main thread only. The target key is the component's address (KillTarget(&image)), and the tween dies with
// the component's object without touching it. Colours keep their hue on a fade; the group's alpha and the
// fill amount stay within 0..1 as their setters keep them, so an overshooting ease stops at the bounds.

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
} // namespace engine::ui

namespace engine::tween {

// Anchored position. The per-axis move takes Z as the depth of the anchored position.
Tween MoveAnchored(TweenEngine& a_engine, ui::RectTransform& a_rect, Vector2 a_end, float a_duration);
Tween MoveAnchoredAxis(TweenEngine& a_engine, ui::RectTransform& a_rect, Axis a_axis, float a_end, float a_duration);
Tween PunchAnchored(TweenEngine& a_engine, ui::RectTransform& a_rect, Vector2 a_punch, float a_duration,
                    PunchOptions a_options = {});
Tween ShakeAnchored(TweenEngine& a_engine, ui::RectTransform& a_rect, float a_duration, Vector2 a_strength,
                    const ShakeOptions& a_options = {}, Random& a_random = Random::Shared());
Tween JumpAnchored(TweenEngine& a_engine, ui::RectTransform& a_rect, Vector2 a_end, float a_power, int a_jumps,
                   float a_duration, Snapping a_snapping = Snapping::Off);

// Colour of a graphic, all four channels; Fade moves its alpha only.
Tween ChangeColor(TweenEngine& a_engine, ui::Graphic& a_graphic, Color a_end, float a_duration);
Tween Fade(TweenEngine& a_engine, ui::Graphic& a_graphic, float a_alpha, float a_duration);

// The alpha of a canvas group.
Tween Fade(TweenEngine& a_engine, ui::CanvasGroup& a_group, float a_alpha, float a_duration);

// The fill amount of a filled image.
Tween Fill(TweenEngine& a_engine, ui::Image& a_image, float a_amount, float a_duration);

} // namespace engine::tween
