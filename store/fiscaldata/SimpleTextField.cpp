/*
 * Shows the state of a text field by colouring its border, background and native text together.
 * Keyboard events move the field between Selected and Idle but leave an Error alone, while
 * Onchange restyles whatever the state was and so clears an error. All of these go through
 * SetStyle, which records the style that the keyboard handlers and outside callers test later.
 * Typed text is read from the engine's input field, while focus, hiding and text colour belong to
 * the native box.
 */
#include "store/fiscaldata/SimpleTextField.h"

#include <stdexcept>
#include <string>

#include "account/nativeinput/ZVKNativeInputFieldBus.h"
#include "frame/ui/ZVKCommonColors.h"

namespace store {

using account::ZVKFormStateStyle;

// Each call adds its three listeners again, so call it once per field. Without a native box there
// is nothing to wire, and the field changes style only when its methods are called.
void SimpleTextField::Initalize() {
    account::ZVKNativeInputFieldBus* native = m_fieldNative.Get();
    if (native == nullptr) return;
    native->OnKeyboardShowed().AddListener(GetLifetime(), [this] { SetSelecteStyleIfPossible(); });
    native->OnKeyboardHide().AddListener(GetLifetime(), [this] { SetUnselecteStyleIfPossible(); });
    native->OnReturnPressed().AddListener(GetLifetime(), [this] { Hide(); });
}

void SimpleTextField::SetStyle(ZVKFormStateStyle a_style) {
    m_actualStyle = a_style;
    const engine::Color salmon = account::ZVKCommonColors::Salmon.ToColor();
    switch (a_style) {
    case ZVKFormStateStyle::Idle:
        SetBackgroundColor(engine::Color::Clear());
        SetBorderColor(m_paleSky);
        SetTextColor(m_paleSky);
        return;
    case ZVKFormStateStyle::Selected:
        SetBackgroundColor(PaleSkyTransparent);
        SetBorderColor(m_paleSky);
        SetTextColor(engine::Color::White());
        return;
    case ZVKFormStateStyle::Error:
        SetBackgroundColor(engine::Color::Clear());
        SetBorderColor(salmon);
        SetTextColor(salmon);
        return;
    }
    // Reached only by a value that none of the cases returned for.
    throw std::out_of_range("a_style: no field style " + std::to_string(static_cast<int>(a_style)));
}

void SimpleTextField::SetSelecteStyleIfPossible() {
    if (m_actualStyle != ZVKFormStateStyle::Error) SetStyle(ZVKFormStateStyle::Selected);
}

void SimpleTextField::SetUnselecteStyleIfPossible() {
    if (m_actualStyle != ZVKFormStateStyle::Error) SetStyle(ZVKFormStateStyle::Idle);
}

void SimpleTextField::Onchange() {
    // With the box active, the text "Ana" gives Selected and an empty text gives Idle. With the
    // box inactive the result is Idle whatever the text.
    SetStyle(IsNativeFieldActive() && !IsEmpty() ? ZVKFormStateStyle::Selected : ZVKFormStateStyle::Idle);
}

bool SimpleTextField::IsEmpty() const {
    const engine::ui::InputField* input = m_input.Get();
    // A missing input field counts as empty, so Onchange then settles on Idle.
    return input == nullptr || input->Text().empty();
}

bool SimpleTextField::IsNativeFieldActive() const {
    const account::ZVKNativeInputFieldBus* native = m_fieldNative.Get();
    return native != nullptr && native->Active();
}

void SimpleTextField::IsActive(bool a_active) {
    account::ZVKNativeInputFieldBus* native = m_fieldNative.Get();
    if (native == nullptr) return;
    if (!a_active) native->Hide();
    native->SetActive(a_active);
}

void SimpleTextField::Hide() {
    if (account::ZVKNativeInputFieldBus* native = m_fieldNative.Get()) native->Hide();
}

void SimpleTextField::SetBorderColor(engine::Color a_color) {
    if (engine::ui::Image* border = m_border.Get()) border->SetColor(a_color);
}

void SimpleTextField::SetTextColor(engine::Color a_color) {
    // The colour goes to the native box channel by channel; the field's own label, m_text, is not
    // recoloured.
    if (account::ZVKNativeInputFieldBus* native = m_fieldNative.Get())
        native->SetTextColor(a_color.r, a_color.g, a_color.b, a_color.a);
}

void SimpleTextField::SetBackgroundColor(engine::Color a_color) {
    if (engine::ui::Image* background = m_backGround.Get()) background->SetColor(a_color);
}

} // namespace store
