/*
 * Turns what happens to a control into one tint on its target graphic. Pointer and selection
 * handlers each record a flag, then call EvaluateAndTransition, which reduces the flags and the
 * interactable setting to a single state and hands it to DoStateTransition. Setters take the same
 * path, so a changed colour or graphic shows at once on an active control. Disabling clears the
 * flags, and enabling reads the selection back from the event system.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneContext.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// The pointer and selection flags are left out, so a copy starts with all three false. Its target
// graphic is the source's until RemapReferences runs.
Selectable::Selectable(const Selectable& a_other)
    : UiBehaviour(a_other), m_interactable(a_other.m_interactable), m_transition(a_other.m_transition),
      m_colors(a_other.m_colors), m_targetGraphic(a_other.m_targetGraphic), m_navigation(a_other.m_navigation) {}

void Selectable::SetInteractable(bool a_interactable) {
    if (m_interactable == a_interactable) return;
    m_interactable = a_interactable;
    // A control that stops being interactable gives up the selection, as the engine does.
    if (!m_interactable && m_hasSelection)
        if (EventSystem* eventSystem = EventSystem::Current();
            eventSystem != nullptr && eventSystem->CurrentSelectedGameObject() == &Object())
            eventSystem->SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

void Selectable::SetTransition(Transition a_transition) {
    m_transition = a_transition;
    EvaluateAndTransition();
}

void Selectable::SetColors(const ColorBlock& a_colors) {
    m_colors = a_colors;
    EvaluateAndTransition();
}

void Selectable::SetTargetGraphic(Graphic* a_graphic) {
    m_targetGraphic = a_graphic;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    // Without an object there are no groups to ask, and the own flag alone decides.
    return m_interactable && (!HasObject() || CanvasGroup::GroupsAllowInteraction(Object()));
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the priority. A left press usually sets both the pressed and the
    // selected flag: the control reads Pressed while held, then Selected after release, even with
    // the pointer still over it.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* eventSystem = EventSystem::Current()) eventSystem->SetSelectedGameObject(&Object());
}

void Selectable::OnPointerDown(PointerEventData& a_data) {
    if (a_data.m_button != PointerButton::Left) return;
    if (IsInteractable() && m_navigation != Navigation::None)
        if (EventSystem* eventSystem = a_data.GetEventSystem()) eventSystem->SetSelectedGameObject(&Object(), a_data);
    // Recorded even when not interactable; the state stays Disabled then, because that test comes
    // first.
    m_pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& a_data) {
    if (a_data.m_button != PointerButton::Left) return;
    m_pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    m_hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::OnEnable() {
    const EventSystem* eventSystem = EventSystem::Current();
    // OnDisable dropped the flag, so it is worked out afresh here.
    m_hasSelection = eventSystem != nullptr && eventSystem->CurrentSelectedGameObject() == &Object();
    EvaluateAndTransition();
}

void Selectable::OnDisable() {
    m_pointerInside = false;
    m_pointerDown = false;
    m_hasSelection = false;
    // Bypasses EvaluateAndTransition, which does nothing on an inactive control and would give
    // Disabled for a non-interactable one.
    DoStateTransition(SelectionState::Normal);
}

void Selectable::RemapReferences(const CloneContext& a_context) {
    a_context.Remap(m_targetGraphic);
}

void Selectable::EvaluateAndTransition() {
    if (!IsActive()) return;
    DoStateTransition(CurrentSelectionState());
}

bool Selectable::MayDrag(const PointerEventData& a_data) const {
    return IsActive() && IsInteractable() && a_data.m_button == PointerButton::Left;
}

void Selectable::DoStateTransition(SelectionState a_state) {
    Graphic* target = m_targetGraphic.Get();
    if (target == nullptr) return;
    if (m_transition == Transition::None) {
        // White replaces whatever state colour was laid on before the transition became None.
        target->SetTint(Color::White());
        return;
    }
    Color tint = m_colors.m_normalColor;
    switch (a_state) {
    case SelectionState::Normal:
        tint = m_colors.m_normalColor;
        break;
    case SelectionState::Highlighted:
        tint = m_colors.m_highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = m_colors.m_pressedColor;
        break;
    case SelectionState::Selected:
        tint = m_colors.m_selectedColor;
        break;
    case SelectionState::Disabled:
        tint = m_colors.m_disabledColor;
        break;
    }
    target->SetTint(tint * m_colors.m_colorMultiplier);
}

} // namespace engine::ui
