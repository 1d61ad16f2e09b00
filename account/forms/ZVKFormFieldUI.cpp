/*
 * Forwards a form field's operations to two components: the native bus takes selection, keyboard
 * events, text changes and text colour, while the engine input field holds the text, placeholder,
 * content type and limit. Those calls go through Bus() or Field(), which check the reference at
 * the moment of use, so an incomplete widget fails on the first operation that needs the absent
 * part. The two images are optional and only take colours.
 */
#include "account/forms/ZVKFormFieldUI.h"

#include <utility>

#include "account/nativeinput/ZVKNativeInputFieldBus.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "frame/utils/NullReferenceError.h"

namespace account {

// Stores the pointers unchecked. Set the bus before building a form field on this widget: the
// ZVKFormTextfield constructor adds its keyboard listeners to it, and a bus assigned later does
// not receive listeners added to an earlier one.
void ZVKFormFieldUI::SetParts(engine::ui::Image* a_background, engine::ui::Image* a_border,
                              engine::ui::InputField* a_inputField, ZVKNativeInputFieldBus* a_bus) {
    m_background = a_background;
    m_border = a_border;
    m_inputField = a_inputField;
    m_nativeInputFieldBus = a_bus;
}

void ZVKFormFieldUI::SetBackgroundColor(const engine::Color& a_color) {
    if (m_background) m_background->SetColor(a_color);
}

void ZVKFormFieldUI::SetBorderColor(const engine::Color& a_color) {
    if (m_border) m_border->SetColor(a_color);
}

void ZVKFormFieldUI::SetTextColor(const engine::Color& a_color) {
    // Unlike the two image colours, this needs the bus, so styling a widget without one throws
    // here after its background and border were coloured.
    Bus().SetTextColor(a_color.r, a_color.g, a_color.b, a_color.a);
}

bool ZVKFormFieldUI::IsNativeFieldActive() const {
    return Bus().Active();
}

void ZVKFormFieldUI::FieldSelectedOnStart(bool a_selected) {
    Bus().SetActiveOnStart(a_selected);
}

void ZVKFormFieldUI::SelectAndShowKeyboard() {
    Bus().Show();
}

void ZVKFormFieldUI::DeselectAndHideKeyboard() {
    Bus().Hide();
}

// The result of AddListener is dropped here and in the three methods below, so a_owner's lifetime
// is what ends a subscription.
void ZVKFormFieldUI::AddOnKeyboardShowedListener(const engine::Lifetime& a_owner, Listener a_listener) {
    (void)Bus().OnKeyboardShowed().AddListener(a_owner, std::move(a_listener));
}

void ZVKFormFieldUI::AddOnKeyboardHideListener(const engine::Lifetime& a_owner, Listener a_listener) {
    (void)Bus().OnKeyboardHide().AddListener(a_owner, std::move(a_listener));
}

// Listens to the bus's text event, whereas GetText reads the engine field.
void ZVKFormFieldUI::AddOnValueChangedListener(const engine::Lifetime& a_owner, TextListener a_listener) {
    (void)Bus().OnTextChanged().AddListener(a_owner, std::move(a_listener));
}

void ZVKFormFieldUI::AddListenerOnGoForward(const engine::Lifetime& a_owner, Listener a_listener) {
    (void)Bus().OnReturnPressed().AddListener(a_owner, std::move(a_listener));
}

void ZVKFormFieldUI::SetText(std::string_view a_text) {
    Field().SetText(a_text);
}

const std::string& ZVKFormFieldUI::GetText() const {
    return Field().Text();
}

void ZVKFormFieldUI::SetPlaceholderText(std::string a_text) {
    // A placeholder that is absent or not a TextGraphic makes the cast null and the text is
    // dropped; a missing input field still throws.
    if (auto* placeholder = dynamic_cast<engine::ui::TextGraphic*>(Field().Placeholder()))
        placeholder->SetText(std::move(a_text));
}

void ZVKFormFieldUI::SetContentType(ContentType a_type) {
    Field().SetContentType(a_type);
}

ZVKFormFieldUI::ContentType ZVKFormFieldUI::GetContentType() const {
    return Field().GetContentType();
}

void ZVKFormFieldUI::EnableInputField(bool a_enabled) {
    Field().SetEnabled(a_enabled);
}

void ZVKFormFieldUI::SetCharacterLimit(int a_limit) {
    Field().SetCharacterLimit(a_limit);
}

engine::ui::InputField& ZVKFormFieldUI::Field() const {
    if (!m_inputField)
        throw frame::NullReferenceError("ZVKFormFieldUI on \"" + Object().Path() +
                                        "\": m_inputField is not set; set it in the template");
    return *m_inputField;
}

ZVKNativeInputFieldBus& ZVKFormFieldUI::Bus() const {
    if (!m_nativeInputFieldBus)
        throw frame::NullReferenceError("ZVKFormFieldUI on \"" + Object().Path() +
                                        "\": m_nativeInputFieldBus is not set; set it in the template");
    return *m_nativeInputFieldBus;
}

} // namespace account
