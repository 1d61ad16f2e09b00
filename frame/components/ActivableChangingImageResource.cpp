/*
 * Swaps an image between two sprites and reads the state back from the image.
 */
#include "frame/components/ActivableChangingImageResource.h"

#include "engine/core/SceneObject.h"

namespace frame {

void ActivableChangingImageResource::OnCreate() {
    m_component = Object().GetComponent<engine::ui::Image>();
}

void ActivableChangingImageResource::Change(Activation a_activation) {
    if (m_component)
        m_component->SetSprite(a_activation == Activation::Active ? m_activeSprite.Shared()
                                                                  : m_inactiveSprite.Shared());
}

bool ActivableChangingImageResource::isActive() const {
    // Compares with the sprite now shown, so a different sprite set by other code reads inactive.
    return m_component && m_component->GetSprite() == m_activeSprite.Shared();
}

} // namespace frame
