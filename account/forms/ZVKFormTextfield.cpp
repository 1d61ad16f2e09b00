/*
 * Gives a form's text field its behaviour on top of the widget, which holds the value and is read
 * afresh on each call. The constructor subscribes to the keyboard events, Initialise then sets the
 * limit and the Idle look, and SetStyle paints the widget before calling the derived field's hook.
 * The keyboard handlers consult m_actualStyle, which SetStyle updates, to leave an Error style in
 * place.
 */
#include "account/forms/ZVKFormTextfield.h"

#include <utility>

#include "account/forms/ZVKFormStyleError.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/ZVKCommonColors.h"
#include "frame/utils/NullReferenceError.h"

namespace account {

// The handlers capture this, so they are tied to m_lifetime, which ends with the field.
ZVKFormTextfield::ZVKFormTextfield(ZVKFormFieldUI& a_widget) : m_widget(a_widget) {
    a_widget.AddOnKeyboardShowedListener(m_lifetime, [this] {
        if (m_actualStyle != ZVKFormStateStyle::Error) SetStyle(ZVKFormStateStyle::Selected);
    });
    a_widget.AddOnKeyboardHideListener(m_lifetime, [this] {
        if (m_actualStyle != ZVKFormStateStyle::Error) SetStyle(ZVKFormStateStyle::Idle);
    });
}

// Reaches virtual methods, one of them pure, so it must run from the derived constructor and not
// from this class's own. An empty a_contentType keeps the type the widget already has.
void ZVKFormTextfield::Initialise(std::optional<ZVKFormFieldUI::ContentType> a_contentType) {
    FormField().SetCharacterLimit(FormSpecificCharacterLimit());
    if (a_contentType) FormField().SetContentType(*a_contentType);
    SetStyle(ZVKFormStateStyle::Idle);
}

ZVKFormFieldUI& ZVKFormTextfield::FormField() const {
    if (!m_widget) throw frame::NullReferenceError("ZVKFormTextfield: its field widget was destroyed");
    return *m_widget;
}

void ZVKFormTextfield::SetPlaceholderKey(std::string_view a_key) {
    FormField().SetPlaceholderText(frame::ZVKLocalizationService::GetTextByKey(a_key));
}

std::string ZVKFormTextfield::Value() const {
    return FormField().GetText();
}

void ZVKFormTextfield::SetValue(const std::string& a_value) {
    FormField().SetText(a_value);
}

bool ZVKFormTextfield::IsEmpty() const {
    return FormField().GetText().empty();
}

// Only asks for the native box; the Selected style comes from the keyboard-shown handler.
void ZVKFormTextfield::Select() {
    FormField().SelectAndShowKeyboard();
}

void ZVKFormTextfield::Unselect() {
    FormField().DeselectAndHideKeyboard();
}

bool ZVKFormTextfield::IsSelected() const {
    return FormField().IsNativeFieldActive();
}

void ZVKFormTextfield::SelectUponStart(bool a_select) {
    FormField().FieldSelectedOnStart(a_select);
}

void ZVKFormTextfield::AddListenerOnGoForward(Callback a_callback) {
    FormField().AddListenerOnGoForward(m_lifetime, std::move(a_callback));
}

void ZVKFormTextfield::AddListenerOnModify(Callback a_callback) {
    // The new text is not passed on; a callback that needs it calls Value().
    FormField().AddOnValueChangedListener(m_lifetime,
                                          [callback = std::move(a_callback)](const std::string&) { callback(); });
}

void ZVKFormTextfield::SetStyle(ZVKFormStateStyle a_style) {
    ZVKFormFieldUI& widget = FormField();
    switch (a_style) {
    case ZVKFormStateStyle::Idle:
        widget.SetBackgroundColor(engine::Color::Clear());
        widget.SetBorderColor(m_paleSky.ToColor());
        widget.SetTextColor(m_paleSky.ToColor());
        break;
    case ZVKFormStateStyle::Selected:
        widget.SetBackgroundColor(PaleSkyTransparent.ToColor());
        widget.SetBorderColor(m_paleSky.ToColor());
        widget.SetTextColor(engine::Color::White());
        break;
    case ZVKFormStateStyle::Error:
        widget.SetBackgroundColor(engine::Color::Clear());
        widget.SetBorderColor(ZVKCommonColors::Salmon.ToColor());
        widget.SetTextColor(ZVKCommonColors::Salmon.ToColor());
        break;
    default:
        // Thrown before any colour or m_actualStyle changes, so a rejected style leaves the field
        // as it was.
        throw ZVKFormStyleError(a_style, "a text field");
    }
    // Recorded before the hook, so ActualStyle() already gives the new style inside it.
    m_actualStyle = a_style;
    SetFormSpecificStyle(a_style);
}

} // namespace account
