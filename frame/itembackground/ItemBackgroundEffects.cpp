/*
 * Animates the images of an item backdrop into the places their layout gave them. Most effects
 * read an image's laid-out position, size or colour first, then create from-tweens, which put the
 * image at its start value at once and bring it back. That order matters, because a value read
 * after the tween is made would be the displaced one. Simple motions are registered with the
 * backdrop one by one, while timed chains are built inside a sequence the backdrop owns. Callbacks
 * that run later hold checked references, since an image can be destroyed before its turn.
 */
#include "frame/itembackground/ItemBackgroundEffects.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "frame/itembackground/GyroDir.h"
#include "frame/itembackground/ItemBackground.h"

namespace frame {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;
using engine::tween::Tween;
using engine::ui::Image;
using engine::ui::RectTransform;

constexpr float kSlideSeconds = 0.2f;
// Shared by the sequential slide and the jewel effect, so changing it alters the pace of both.
constexpr float kStaggerSeconds = 0.12f;
// Used before the first punch and again after each one, so images follow each other every 0.12 +
// 0.03 = 0.15 s.
constexpr float kPopUpGapSeconds = 0.03f;
constexpr float kPunchSeconds = 0.12f;
constexpr int kPunchVibrato = 10;
constexpr float kRotateSeconds = 0.5f;
constexpr float kSpinSeconds = 0.6f;
// 720 / 360 = two whole turns; a whole number of turns makes the start look like the same
// orientation as the end.
constexpr float kSpinTurnsDegrees = 720.0f;
// Times both the rocket's flight and the other images' wait, so the burst begins as the rocket
// arrives. It is also the length of the burst itself, which puts the end at 0.8 s.
constexpr float kFireworkPhaseSeconds = 0.4f;
constexpr float kFireworkStartScale = 0.5f;
constexpr float kFireworkStartAngle = 90.0f;
// Finds the rocket and also keeps it out of the burst. The error text spells the name out
// separately and has to be changed along with it.
constexpr const char* kRocketName = "firework";
constexpr float kJewellSeconds = 0.45f;
constexpr float kShakeSeconds = 0.45f;
constexpr float kShakeStrength = 70.0f;
constexpr int kShakeVibrato = 60;
constexpr float kShakeRandomness = 90.0f;
constexpr float kWindSeconds = 0.4f;
constexpr float kWindOffset = 40.0f;
constexpr float kZigZagSlideSeconds = 0.6f;
constexpr float kZigZagFlipSeconds = 0.1f;

[[nodiscard]] RectTransform& RectOf(const Image& a_image) {
    return engine::ui::GetRectTransform(a_image.Object());
}

// The anchored position, from a_from back to where it is.
Tween AnchoredFrom(ItemBackground& a_background, RectTransform& a_rect, Vector2 a_from, float a_seconds) {
    // From() turns the tween round: a_from becomes the start and the position the rectangle has at
    // this moment becomes the end. The rectangle must therefore still be where the layout put it.
    return a_background.Own(engine::tween::ToProperty(a_background.Tweens(), a_rect, &RectTransform::AnchoredPosition,
                                                      &RectTransform::SetAnchoredPosition, a_from, a_seconds)
                                .From());
}

// The image's alpha, from 0 back to its own.
Tween FadeInFromClear(ItemBackground& a_background, Image& a_image, float a_seconds) {
    // The end value is the alpha the image has now, so a half-transparent image returns to half
    // and not to fully opaque.
    return a_background.Own(
        engine::tween::FadeProperty(a_background.Tweens(), a_image, &Image::GetColor, &Image::SetColor, 0.0f, a_seconds)
            .From());
}

// Where a sliding image comes from: outside the edge its anchors lean to, across the axis it is
// placed further along.
[[nodiscard]] Vector2 SlideStart(const RectTransform& a_rect) {
    const Vector2 position = a_rect.AnchoredPosition();
    const Vector2 anchorMin = a_rect.AnchorMin();
    // Decides the axis by the larger distance, a tie going to the horizontal. For position (120,
    // 30), minimum anchor (0, 1) and size 100 x 80, placed is (120, 29), so x stays and the start
    // is (120, 80), above. An anchor other than 0, a centred 0.5 included, picks the positive
    // side.
    const Vector2 placed = position - anchorMin;
    const engine::Rect& own = a_rect.GetRect();
    if (std::fabs(placed.x) > std::fabs(placed.y)) return {position.x, anchorMin.y != 0.0f ? own.height : -own.height};
    return {anchorMin.x != 0.0f ? own.width : -own.width, position.y};
}

void SlideIn(ItemBackground& a_background, const std::vector<Image*>& a_images, float a_stagger) {
    for (std::size_t place = 0; place < a_images.size(); ++place) {
        RectTransform& rect = RectOf(*a_images[place]);
        // SlideStart is evaluated before the tween moves the rectangle, so it sees the laid-out
        // position.
        const Tween slide = AnchoredFrom(a_background, rect, SlideStart(rect), kSlideSeconds);
        // The delay grows with the place in the list: at 0.12 s the fourth image starts after 0.36
        // s. It has already been put at its start position and waits there.
        if (a_stagger > 0.0f) slide.SetDelay(a_stagger * static_cast<float>(place));
    }
}

// One coordinate of a spin's start: outside the parent's edge the anchors sit on, or where it is when
// they sit in between.
[[nodiscard]] float SpinStart(float a_anchorMin, float a_current, float a_size) {
    // The comparisons are exact: a 60 wide image gives -60 for anchor 0 and 60 for anchor 1, while
    // 0.5 keeps the current coordinate. An image centred on both axes thus spins without
    // travelling.
    if (a_anchorMin == 0.0f) return -a_size;
    if (a_anchorMin == 1.0f) return a_size;
    return a_current;
}

} // namespace

void SlideInItemBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    SlideIn(a_itemBackground, a_itemBackground.EffectImages(), 0.0f);
}

void SlideInSequencialItemBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    SlideIn(a_itemBackground, a_itemBackground.ShuffledEffectImages(), kStaggerSeconds);
}

// Chains the images in one sequence, so a punch begins only after the previous one and its gap:
// three images start at 0.03, 0.18 and 0.33 s. The punches need no Own call, because the sequence
// that holds them is owned.
void PopUpBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    const std::vector<Image*> images = a_itemBackground.ShuffledEffectImages();
    engine::tween::Sequence sequence = a_itemBackground.OwnedSequence().AppendInterval(kPopUpGapSeconds);
    for (Image* image : images) {
        // The colour is saved before its alpha is cleared; the punch's OnStart puts it back, so
        // each image stays hidden until its turn.
        const engine::Color shown = image->GetColor();
        image->SetColor(shown.WithAlpha(0.0f));
        engine::Transform& transform = image->GetTransform();
        const engine::Ref<Image> imageRef(image);
        const Tween punch =
            engine::tween::PunchScale(a_itemBackground.Tweens(), transform, transform.LocalScale() * m_intensity,
                                      kPunchSeconds, {.m_vibrato = kPunchVibrato, .m_elasticity = 1.0f})
                .OnStart([imageRef, shown] {
                    if (imageRef) imageRef->SetColor(shown);
                });
        sequence.Append(punch).AppendInterval(kPopUpGapSeconds);
    }
}

// Works on GyroDir markers and not on EffectImages, so images without a marker stay still. The
// marker's rotation is the start, and the one the template gave the object is the end.
void RotateInBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    for (GyroDir* marker : a_itemBackground.Object().GetComponentsInChildren<GyroDir>())
        a_itemBackground.Own(engine::tween::LocalRotate(a_itemBackground.Tweens(), marker->GetTransform(),
                                                        marker->OriginalRotation(), kRotateSeconds,
                                                        engine::tween::RotateMode::Fast)
                                 .From());
}

void SpinInBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    for (Image* image : a_itemBackground.EffectImages()) {
        RectTransform& rect = RectOf(*image);
        // Position, anchors and size are read before AnchoredFrom displaces the rectangle.
        const Vector2 position = rect.AnchoredPosition();
        const engine::Rect& own = rect.GetRect();
        const Vector2 start{SpinStart(rect.AnchorMin().x, position.x, own.width),
                            SpinStart(rect.AnchorMin().y, position.y, own.height)};
        AnchoredFrom(a_itemBackground, rect, start, kSpinSeconds);
        const Vector3 angles = rect.LocalEulerAngles();
        // An image laid out at 30 degrees starts at 30 - 720 = -690 and turns back to 30.
        // FastBeyond360 has to keep the full angle, as both ends are the same orientation. The
        // duration equals the flight's, so turning and travel end together.
        a_itemBackground.Own(engine::tween::LocalRotate(a_itemBackground.Tweens(), rect,
                                                        {angles.x, angles.y, angles.z - kSpinTurnsDegrees},
                                                        kSpinSeconds, engine::tween::RotateMode::FastBeyond360)
                                 .From());
    }
}

void FireworkBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    engine::SceneObject* rocketObject = a_itemBackground.Object().FindChild(kRocketName);
    Image* rocket = rocketObject != nullptr ? rocketObject->GetComponent<Image>() : nullptr;
    if (rocket == nullptr) {
        // A template without its rocket cannot run the effect; the backdrop stays as laid out.
        engine::Log::Error("FireworkBackgroundEffect: '" + a_itemBackground.Object().Name() +
                           "' has no direct child \"firework\" with an image; add one to the template");
        return;
    }
    RectTransform& rocketRect = RectOf(*rocket);
    // The rocket's laid-out world position is both its target and the point the other images burst
    // from, so it is saved before the next two lines move the rocket.
    const Vector3 burst = rocketRect.Position();
    // Pinning the vertical anchors to the parent's bottom edge makes the next line's negative
    // height measure from that edge: a rocket 80 high starts at y = -80. The horizontal anchors
    // and position are kept.
    rocketRect.SetAnchors({rocketRect.AnchorMin().x, 0.0f}, {rocketRect.AnchorMax().x, 0.0f});
    rocketRect.SetAnchoredPosition({rocketRect.AnchoredPosition().x, -rocketRect.GetRect().height});
    const engine::Ref<Image> rocketRef(rocket);
    // This tween runs forwards, unlike the others here: the rocket already stands at its start and
    // moves to the burst point, where it turns clear.
    a_itemBackground.Own(engine::tween::Move(a_itemBackground.Tweens(), rocketRect, burst, kFireworkPhaseSeconds)
                             .SetEase(Ease::OutQuad)
                             .OnComplete([rocketRef] {
                                 if (rocketRef) rocketRef->SetColor(engine::Color::Clear());
                             }));

    for (Image* image : a_itemBackground.EffectImages()) {
        // Leaves the rocket to its own tween. The test goes by name, so an image called the same
        // deeper down is left out of the burst too.
        if (image->Object().Name() == kRocketName) continue;
        const engine::Color shown = image->GetColor();
        image->SetColor(shown.WithAlpha(0.0f));
        engine::Transform& transform = image->GetTransform();
        const engine::Ref<Image> imageRef(image);
        const float startScale = kFireworkStartScale * transform.LocalScale().Magnitude();
        // The interval lasts as long as the rocket's flight, then the callback restores the
        // colour. Move is appended and the other two are joined to it, so position, scale and
        // rotation run side by side from 0.4 to 0.8 s.
        a_itemBackground.OwnedSequence()
            .AppendInterval(kFireworkPhaseSeconds)
            .AppendCallback([imageRef, shown] {
                if (imageRef) imageRef->SetColor(shown);
            })
            .Append(engine::tween::Move(a_itemBackground.Tweens(), transform, burst, kFireworkPhaseSeconds)
                        .From()
                        .SetEase(Ease::OutQuart))
            .Join(engine::tween::Scale(a_itemBackground.Tweens(), transform, startScale, kFireworkPhaseSeconds)
                      .From()
                      .SetEase(Ease::OutQuart))
            .Join(engine::tween::LocalRotate(a_itemBackground.Tweens(), transform, {0.0f, 0.0f, kFireworkStartAngle},
                                             kFireworkPhaseSeconds, engine::tween::RotateMode::FastBeyond360)
                      .From()
                      .SetEase(Ease::OutQuad));
    }
}

void JewellBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    const std::vector<Image*> images = a_itemBackground.ShuffledEffectImages();
    for (std::size_t place = 0; place < images.size(); ++place) {
        Image& image = *images[place];
        // Fade and fill share one delay, so they stay in step. The third image starts at 0.24 s
        // and ends at 0.24 + 0.45 = 0.69 s.
        const float delay = kStaggerSeconds * static_cast<float>(place);
        FadeInFromClear(a_itemBackground, image, kJewellSeconds).SetDelay(delay);
        a_itemBackground.Own(engine::tween::ToProperty(a_itemBackground.Tweens(), image, &Image::FillAmount,
                                                       &Image::SetFillAmount, 0.0f, kJewellSeconds)
                                 .From()
                                 .SetDelay(delay));
    }
}

// The shake offsets the anchored position by up to the given strength on both axes and fades out
// towards the place the image started from. It draws from the backdrop's random source, so a
// source passed to the constructor also governs the shaking.
void ShakeBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    for (Image* image : a_itemBackground.EffectImages()) {
        RectTransform& rect = RectOf(*image);
        a_itemBackground.Own(engine::tween::ShakeProperty(
            a_itemBackground.Tweens(), rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
            kShakeSeconds, Vector2{kShakeStrength, kShakeStrength},
            {.m_vibrato = kShakeVibrato,
             .m_randomness = kShakeRandomness,
             .m_snapping = engine::tween::Snapping::Off,
             .m_fade = engine::tween::ShakeFade::FadeOut},
            a_itemBackground.GetRandom()));
    }
}

void WindFadeInBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    const RectTransform::Corners corners = engine::ui::GetRectTransform(a_itemBackground.Object()).GetWorldCorners();
    const Vector3 bottomLeft = corners[0];
    const Vector3 topRight = corners[2];
    // The diagonal turns distances into delays of up to one second inside the backdrop. On a 300 x
    // 400 backdrop it is 500, so an image 250 from the top-right corner waits 0.5 s. Corners and
    // image positions are both in world space, and the check below avoids dividing by zero for an
    // empty rectangle.
    const float diagonal = (topRight - bottomLeft).Magnitude();
    for (Image* image : a_itemBackground.EffectImages()) {
        RectTransform& rect = RectOf(*image);
        // The wind blows from the top-right corner: the nearer an image, the sooner it comes in.
        const float delay = diagonal > 0.0f ? (topRight - rect.Position()).Magnitude() / diagonal : 0.0f;
        // Starts 40 units right of and above the laid-out place. The delay had to be worked out
        // first, because this shift changes the position it is measured from.
        AnchoredFrom(a_itemBackground, rect, rect.AnchoredPosition() + Vector2{kWindOffset, kWindOffset}, kWindSeconds)
            .SetDelay(delay);
        FadeInFromClear(a_itemBackground, *image, kWindSeconds).SetDelay(delay);
    }
}

void ZigZagBackgroundEffect::Start(ItemBackground& a_itemBackground) {
    for (Image* image : a_itemBackground.EffectImages()) {
        RectTransform& rect = RectOf(*image);
        const engine::Ref<RectTransform> rectRef(rect);
        // Saved before the first flip, so it holds the layout's own sign of y.
        const Vector3 laidOutScale = rect.LocalScale();
        // Loops without end, negating y every 0.1 s, so only a kill stops it: the slide's
        // completion below or the backdrop's disposal. It is made before the slide because the
        // completion callback captures its handle.
        const engine::tween::Sequence flips = a_itemBackground.OwnedSequence()
                                                  .AppendInterval(kZigZagFlipSeconds)
                                                  .AppendCallback([rectRef] {
                                                      if (!rectRef) return;
                                                      const Vector3 scale = rectRef->LocalScale();
                                                      rectRef->SetLocalScale({scale.x, -scale.y, scale.z});
                                                  })
                                                  .SetLoops(-1);
        const Vector2 position = rect.AnchoredPosition();
        const float width = rect.GetRect().width;
        // The vertical position is kept, so the image comes in level: from the left when its
        // minimum anchor is 0, otherwise from the right.
        AnchoredFrom(a_itemBackground, rect, {rect.AnchorMin().x != 0.0f ? width : -width, position.y},
                     kZigZagSlideSeconds)
            .OnComplete([flips, rectRef, laidOutScale] {
                flips.Kill();
                // However the last flip fell against the end of the slide, the image ends upright.
                if (rectRef) rectRef->SetLocalScale(laidOutScale);
            });
    }
}

} // namespace frame
