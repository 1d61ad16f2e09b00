/*
 * Left clicks and submits share one path, which raises the event when the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& a_data) {
    if (a_data.m_button == PointerButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    m_onClick.Invoke();
}

} // namespace engine::ui
