/*
 * Turns a rectangle by a step scaled to the frame's duration: 0.02 seconds gives −7.2°.
 */
#include "frame/components/LoadingSpinner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace frame {

void LoadingSpinner::OnCreate() {
    // Null when the object's transform is not a RectTransform; the spinner then does nothing.
    m_rectTransform = dynamic_cast<engine::ui::RectTransform*>(&Object().GetTransform());
}

void LoadingSpinner::OnEnable() {
    if (m_rectTransform) m_rectTransform->SetLocalRotation(engine::Quaternion::Identity());
}

void LoadingSpinner::OnFrame() {
    if (m_rectTransform) m_rectTransform->Rotate({0.0f, 0.0f, SPEED * engine::Time::DeltaTime()});
}

} // namespace frame
