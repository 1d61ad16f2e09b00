#pragma once

#include "account/forms/ZVKFormTextRules.h"
#include "account/forms/ZVKFormTextfield.h"

namespace account {

// The text field for a user name or an e-mail address (password recovery) and invitation codes.
class ZVKFormTextfieldNameOrEmail final : public ZVKFormTextfield {
public:
    explicit ZVKFormTextfieldNameOrEmail(ZVKFormFieldUI& a_widget) : ZVKFormTextfield(a_widget) {
        Initialise(std::nullopt);
    }

    [[nodiscard]] ZVKLocalRegistryValidation Validate() const override {
        return ZVKFormTextRules::UserNameOrEmail(Value());
    }

protected:
    [[nodiscard]] int FormSpecificCharacterLimit() const override { return 0; }
};

} // namespace account
