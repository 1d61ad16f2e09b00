/*
 * Colours a graphic and reads the state back from it.
 */
#include "frame/components/ActivableChangingColorResource.h"

#include "engine/core/SceneObject.h"

namespace frame {

void ActivableChangingColorResource::OnCreate() {
    m_component = Object().GetComponent<engine::ui::Graphic>();
}

void ActivableChangingColorResource::Change(Activation a_activation) {
    if (m_component) m_component->SetColor(a_activation == Activation::Active ? m_activeColor : m_inactiveColor);
}

bool ActivableChangingColorResource::isActive() const {
    // No state is stored: the colours are compared, so if both are equal, as with the white
    // defaults, either state reads active.
    return m_component && m_component->GetColor() == m_activeColor;
}

} // namespace frame
