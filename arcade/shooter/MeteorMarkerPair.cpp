/*
 * Ties an enemy to a marker and turns the enemy's position and progress into the marker's size,
 * colour, place and arrow. The constructor claims the marker, UpdatePosition refreshes it and may
 * start the alarm and flicker, and Terminate gives it back. The destructor stops the flicker but
 * does not release the marker, so Terminate has to be called for the marker to become free.
 */
#include "arcade/shooter/MeteorMarkerPair.h"

#include "arcade/shooter/ISpaceEnemy.h"
#include "arcade/shooter/MeteorMarker.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace arcade {
namespace {

// Keeps a coordinate at least a_margin inside 0 .. a_size.
[[nodiscard]] float InsideMargin(float a_value, float a_size, float a_margin) {
    if (a_value > a_size - a_margin) return a_size - a_margin;
    if (a_value < a_margin) return a_margin;
    return a_value;
}

[[nodiscard]] float WidthOf(const engine::ui::Image* a_image) {
    const engine::ui::RectTransform* rect = a_image != nullptr ? a_image->GetRectTransform() : nullptr;
    return rect != nullptr ? rect->GetRect().width : 0.0f;
}

void Show(const engine::Ref<engine::ui::Image>& a_image, bool a_shown) {
    if (engine::ui::Image* image = a_image.Get()) image->SetEnabled(a_shown);
}

} // namespace

MeteorMarkerPair::MeteorMarkerPair(ISpaceEnemy& a_enemy, MeteorMarker& a_marker)
    : m_enemy(a_enemy), m_marker(a_marker) {
    a_marker.SetHeld(true);
}

MeteorMarkerPair::~MeteorMarkerPair() {
    StopFlicker();
}

void MeteorMarkerPair::UpdatePosition(const ScaleCurve& a_scaleCurve, const ColorGradient& a_colorGradient,
                                      const engine::Camera& a_camera, const engine::ui::CanvasScaler& a_scaler) {
    MeteorMarker* marker = m_marker.Get();
    // A disabled marker skips the whole update, the alarm check included.
    if (marker == nullptr || !marker->IsEnabled()) return;
    engine::ui::RectTransform* rect = marker->RectTransform();
    if (rect == nullptr) return;
    const float progress = m_enemy.ReturnIndexDistance();
    rect->SetSizeDelta(engine::Vector2{1.0f, 1.0f} * (a_scaleCurve(progress) * SIZE));
    marker->SetColor(a_colorGradient(progress));

    const engine::Vector3 viewport = a_camera.WorldToViewportPoint(m_enemy.Transform().Position());
    const engine::Vector2 reference = a_scaler.ReferenceResolution();
    // Viewport coordinates run from 0 to 1 across the view, so 1.2 at a reference width of 1000
    // gives 1200, which is off screen to the right.
    const engine::Vector2 screen{viewport.x * reference.x, viewport.y * reference.y};
    // Read after the size was set above, so that the margin follows the marker's present size.
    const float markerWidth = rect->GetRect().width;
    // Leaves room for the arrow on whichever side it lands: an arrow 40 wide and a marker 100 wide
    // give 40 + 100 + 3 + 7 = 150.
    const float margin = WidthOf(marker->Arrow()) + markerWidth + ARROW_GAP + EDGE_GAP;
    const engine::Vector2 anchored{InsideMargin(screen.x, reference.x, margin),
                                   InsideMargin(screen.y, reference.y, margin)};
    rect->SetAnchoredPosition(anchored);

    if (engine::ui::Image* arrow = marker->Arrow()) {
        const engine::Vector2 toEnemy = screen - anchored;
        // LookRotation turns the z axis towards the enemy; the extra -90 degrees about y makes the
        // x axis point there instead. The offset along x below therefore puts the arrow on the
        // enemy's side of the marker.
        const engine::Quaternion rotation = engine::Quaternion::LookRotation({toEnemy.x, toEnemy.y, 0.0f}) *
                                            engine::Quaternion::Euler(0.0f, -90.0f, 0.0f);
        engine::Transform& arrowTransform = arrow->GetTransform();
        arrowTransform.SetLocalRotation(rotation);
        arrowTransform.SetLocalPosition(rotation * engine::Vector3{markerWidth + ARROW_GAP, 0.0f, 0.0f});
    }

    if (progress > PERCENT_TO_ALERT && !m_alarmActivated) {
        // Set before the event is raised, so an update made from a listener cannot raise it again.
        m_alarmActivated = true;
        m_onProximityAlarm.Raise();
        StartFlicker(*marker);
    }
}

// One cycle is 0.2 s hidden and 0.2 s shown, repeated until killed. It toggles the image rather
// than the marker's object, so IsEnabled stays true and UpdatePosition keeps working. The
// callbacks capture a reference to the image, not the pair.
void MeteorMarkerPair::StartFlicker(MeteorMarker& a_marker) {
    const engine::Ref<engine::ui::Image> image{a_marker.MainImage()};
    m_flickerSequence = engine::tween::TweenEngine::Shared()
                            .NewSequence()
                            .AppendCallback([image] { Show(image, false); })
                            .AppendInterval(FLICKER_SECONDS)
                            .AppendCallback([image] { Show(image, true); })
                            .AppendInterval(FLICKER_SECONDS)
                            .SetLoops(-1)
                            .OnKill([image] { Show(image, true); });
}

void MeteorMarkerPair::StopFlicker() {
    if (m_flickerSequence.IsActive()) m_flickerSequence.Kill();
}

void MeteorMarkerPair::Terminate() {
    // Comes before the release, because killing the sequence shows the image again and the next
    // pair must not inherit a hidden one.
    StopFlicker();
    if (MeteorMarker* marker = m_marker.Get()) {
        marker->Disable();
        marker->SetHeld(false);
    }
}

} // namespace arcade
