/*
 * Grows the marker image from zero to full size on its first run, then turns it a little on every
 * frame.
 */
#include "home/tutorial/TutorialMarker.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"

namespace home {

void TutorialMarker::OnFirstRun() {
    engine::ui::Image* marker = m_marker.Get();
    if (marker == nullptr) return;
    // Set before the tween is made, so the growth to 1 starts from nothing.
    marker->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    (void)engine::tween::Scale(engine::tween::TweenEngine::Shared(), marker->Object().GetTransform(), 1.0f,
                               APPEAR_SECONDS);
}

void TutorialMarker::OnFrame() {
    // Scaling by frame time keeps the speed independent of frame rate: a 0.1 second frame turns it
    // 9 degrees.
    if (engine::ui::Image* marker = m_marker.Get())
        marker->Object().GetTransform().Rotate({0.0f, 0.0f, DEGREES_PER_SECOND * engine::Time::DeltaTime()});
}

} // namespace home
