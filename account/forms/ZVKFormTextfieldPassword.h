#pragma once

#include "account/forms/ZVKFormPasswordFieldUI.h"
#include "account/forms/ZVKFormTextRules.h"
#include "account/forms/ZVKFormTextfield.h"

namespace account {

// The text field for passwords: the password keyboard, at most 20 characters, and an eye button that
// shows or hides the text. An open native box keeps the content type it was created with until it is
// next opened.
class ZVKFormTextfieldPassword final : public ZVKFormTextfield {
public:
    explicit ZVKFormTextfieldPassword(ZVKFormPasswordFieldUI& a_widget);

    [[nodiscard]] ZVKLocalRegistryValidation Validate() const override { return ZVKFormTextRules::Password(Value()); }

protected:
    [[nodiscard]] int FormSpecificCharacterLimit() const override { return 20; }
    void SetFormSpecificStyle(ZVKFormStateStyle a_style) override;

private:
    void SwitchVisibility();

    engine::Ref<ZVKFormPasswordFieldUI> m_passwordWidget;
};

} // namespace account
