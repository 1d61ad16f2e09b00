/*
 * Adapts the check-box widget to the form field interface, passing value, selection and colour
 * through to it. No style is stored, so the widget's colour is the only trace of an error.
 */
#include "account/forms/ZVKFormToggle.h"

#include <utility>

#include "account/forms/ZVKFormStyleError.h"
#include "frame/ui/ZVKCommonColors.h"
#include "frame/utils/NullReferenceError.h"

namespace account {

bool ZVKFormToggle::Value() const {
    return Widget().GetValue();
}

void ZVKFormToggle::SetValue(const bool& a_value) {
    Widget().SetValue(a_value);
}

void ZVKFormToggle::Select() {
    Widget().Select();
}

void ZVKFormToggle::Unselect() {
    Widget().Unselect();
}

bool ZVKFormToggle::IsSelected() const {
    return Widget().IsSelected();
}

void ZVKFormToggle::SetStyle(ZVKFormStateStyle a_style) {
    switch (a_style) {
    case ZVKFormStateStyle::Error:
        Widget().SetColor(ZVKCommonColors::Salmon.ToColor());
        return;
    case ZVKFormStateStyle::Idle:
    case ZVKFormStateStyle::Selected:
        // Idle and Selected look the same, and either one removes the Error colour.
        Widget().SetColor(Widget().MainColor());
        return;
    }
    // Reached only by a value outside the three styles, before any colour is set.
    throw ZVKFormStyleError(a_style, "a check box");
}

void ZVKFormToggle::AddListenerOnModify(Callback a_callback) {
    // Drops the new state; the callback reads it through Value().
    Widget().AddListenerOnModify(m_lifetime, [callback = std::move(a_callback)](bool) { callback(); });
}

ZVKFormToggleUI& ZVKFormToggle::Widget() const {
    if (!m_toggleUI) throw frame::NullReferenceError("ZVKFormToggle: its check-box widget was destroyed");
    return *m_toggleUI;
}

} // namespace account
