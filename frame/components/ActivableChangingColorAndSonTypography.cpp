/*
 * Switches an image and its caption together between two serialized looks.
 */
#include "frame/components/ActivableChangingColorAndSonTypography.h"

#include "engine/core/SceneObject.h"

namespace frame {

void ActivableChangingColorAndSonTypography::OnCreate() {
    m_image = Object().GetComponent<engine::ui::Image>();
    // The label is searched for only when there is an image, so without one the caption is left
    // alone too; inactive labels count, so a hidden caption is also found.
    if (m_image) m_text = m_image->Object().GetComponentInChildren<engine::ui::Label>(engine::IncludeInactive::Yes);
}

void ActivableChangingColorAndSonTypography::Change(Activation a_activation) {
    const bool active = a_activation == Activation::Active;
    if (m_image) m_image->SetColor(active ? m_activeColor : m_inactiveColor);
    if (!m_text) return;
    m_text->SetColor(active ? m_activeSonColor : m_inactiveSonColor);
    m_text->SetFont(active ? m_activeFont.Shared() : m_inactiveFont.Shared());
}

} // namespace frame
