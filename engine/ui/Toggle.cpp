/*
 * Clicks, submits and calls from code end in Set, which stores the value, consults the group,
 * updates the check mark and then raises the event. Toggle and group call each other, so the order
 * of steps in Set matters. Membership follows the active state: SetGroup and OnEnable join,
 * OnDisable leaves.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneContext.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* a_group) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(*this);
    m_group = a_group;
    JoinGroup(a_group);
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* a_graphic) {
    m_graphic = a_graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& a_data) {
    if (a_data.m_button == PointerButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(m_group.Get());
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_group.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::RemapReferences(const CloneContext& a_context) {
    Selectable::RemapReferences(a_context);
    a_context.Remap(m_group);
    a_context.Remap(m_graphic);
}

void Toggle::Set(bool a_on, Notify a_notify) {
    if (m_isOn == a_on) return;
    const bool wasOn = m_isOn;
    // Stored before the group is asked, since AnyTogglesOn reads it. With A on and B being set on,
    // B's Set turns A off through NotifyToggleOn; A's own Set finds B on, so A stays off and
    // reports before B does.
    m_isOn = a_on;
    ToggleGroup* group = m_group.Get();
    if (group != nullptr && group->IsActive() && IsActive()) {
        // The last toggle on in a group that must keep one on stays on.
        if (m_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            m_isOn = true;
            group->NotifyToggleOn(*this, a_notify);
        }
    }
    ShowGraphic();
    // A toggle kept on by its group did not change, so it has nothing to report.
    if (a_notify == Notify::Yes && m_isOn != wasOn) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::InternalToggle() {
    // Interactability limits user input only; SetIsOn skips this test.
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::JoinGroup(ToggleGroup* a_group) {
    // An inactive toggle just remembers its group, and OnEnable joins it later.
    if (a_group == nullptr || !IsActive()) return;
    // Registration comes first: in a group that must keep one on, the last of the others would
    // turn itself back on if AnyTogglesOn could not yet see this toggle.
    a_group->RegisterToggle(*this);
    if (m_isOn) a_group->NotifyToggleOn(*this);
}

void Toggle::ShowGraphic() const {
    Graphic* graphic = m_graphic.Get();
    if (graphic == nullptr) return;
    Color tint = graphic->Tint();
    tint.a = m_isOn ? 1.0f : 0.0f;
    graphic->SetTint(tint);
}

} // namespace engine::ui
