/*
 * Wraps an engine toggle as a check box, with its on state kept in the toggle and its selection in
 * the event system. The toggle is required and checked on each use, while the images and the event
 * system may be absent.
 */
#include "account/forms/ZVKFormToggleUI.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "frame/utils/NullReferenceError.h"

namespace account {

void ZVKFormToggleUI::SetParts(engine::ui::Toggle* a_toggle, engine::ui::Image* a_unselectedImage) {
    m_toggle = a_toggle;
    m_unselectedImage = a_unselectedImage;
}

bool ZVKFormToggleUI::GetValue() const {
    return Toggle().IsOn();
}

void ZVKFormToggleUI::SetValue(bool a_on) {
    Toggle().SetIsOn(a_on);
}

void ZVKFormToggleUI::Select() {
    Toggle().Select();
}

void ZVKFormToggleUI::Unselect() {
    // Clears the current selection whichever object holds it; without an event system nothing
    // happens.
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
}

bool ZVKFormToggleUI::IsSelected() const {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    // Compares object addresses, and is false without an event system, in which case the toggle is
    // not looked at.
    return events != nullptr && events->CurrentSelectedGameObject() == &Toggle().Object();
}

void ZVKFormToggleUI::SetColor(const engine::Color& a_color) {
    if (engine::ui::Graphic* check = Toggle().GetGraphic()) check->SetColor(a_color);
    if (engine::ui::Image* unselected = UnselectedImage()) unselected->SetColor(a_color);
}

void ZVKFormToggleUI::AddListenerOnModify(const engine::Lifetime& a_owner, std::function<void(bool)> a_action) {
    (void)Toggle().OnValueChanged().AddListener(a_owner, std::move(a_action));
}

engine::ui::Toggle& ZVKFormToggleUI::Toggle() const {
    if (!m_toggle)
        throw frame::NullReferenceError("ZVKFormToggleUI on \"" + Object().Path() +
                                        "\": m_toggle is not set; set it in the template");
    return *m_toggle;
}

// Looked up on first use, as the widget's own image stands in when none is set.
engine::ui::Image* ZVKFormToggleUI::UnselectedImage() {
    // A found image is kept for later calls; while there is none, the lookup repeats each time and
    // SetColor skips it.
    if (!m_unselectedImage) m_unselectedImage = Object().GetComponent<engine::ui::Image>();
    return m_unselectedImage.Get();
}

} // namespace account
