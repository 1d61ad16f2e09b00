/*
 * Adds hiding and showing of the text to the text field, and tints the eye image to follow the
 * field's style. The widget's content type is the only record here of whether the text is hidden.
 */
#include "account/forms/ZVKFormTextfieldPassword.h"

#include "account/forms/ZVKFormStyleError.h"
#include "engine/ui/Image.h"

namespace account {

ZVKFormTextfieldPassword::ZVKFormTextfieldPassword(ZVKFormPasswordFieldUI& a_widget)
    : ZVKFormTextfield(a_widget), m_passwordWidget(a_widget) {
    a_widget.AddListenerOnVisibilityButtonClick(GetLifetime(), [this] { SwitchVisibility(); });
    // Comes last because it sets the Idle style, whose hook below reads m_passwordWidget.
    Initialise(ZVKFormFieldUI::ContentType::Password);
}

void ZVKFormTextfieldPassword::SwitchVisibility() {
    ZVKFormFieldUI& widget = FormField();
    // Anything but Password counts as shown, so the first switch from another type hides the text.
    const bool hidden = widget.GetContentType() == ZVKFormFieldUI::ContentType::Password;
    widget.SetContentType(hidden ? ZVKFormFieldUI::ContentType::Standard : ZVKFormFieldUI::ContentType::Password);
    // The engine field shows the new type once it is refreshed.
    widget.EnableInputField(true);
    // The field ends up disabled, whatever its state was before.
    widget.EnableInputField(false);
}

void ZVKFormTextfieldPassword::SetFormSpecificStyle(ZVKFormStateStyle a_style) {
    engine::ui::Image* eye = m_passwordWidget ? m_passwordWidget->ToggleVisibilityImage() : nullptr;
    switch (a_style) {
    case ZVKFormStateStyle::Idle:
    case ZVKFormStateStyle::Error:
        if (eye != nullptr) eye->SetColor(PaleSkyTransparent.ToColor());
        return;
    case ZVKFormStateStyle::Selected:
        if (eye != nullptr) eye->SetColor(engine::Color32{255, 255, 255, 127}.ToColor());
        return;
    }
    throw ZVKFormStyleError(a_style, "a password field");
}

} // namespace account
