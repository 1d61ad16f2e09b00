#pragma once

#include "account/forms/ZVKFormTextRules.h"
#include "account/forms/ZVKFormTextfield.h"

namespace account {

// The text field for e-mail addresses, on the e-mail keyboard.
class ZVKFormTextfieldEmail final : public ZVKFormTextfield {
public:
    explicit ZVKFormTextfieldEmail(ZVKFormFieldUI& a_widget) : ZVKFormTextfield(a_widget) {
        Initialise(ZVKFormFieldUI::ContentType::EmailAddress);
    }

    [[nodiscard]] ZVKLocalRegistryValidation Validate() const override { return ZVKFormTextRules::Email(Value()); }

protected:
    [[nodiscard]] int FormSpecificCharacterLimit() const override { return 0; }
};

} // namespace account
