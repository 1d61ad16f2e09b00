#pragma once

#include "account/forms/ZVKFormTextRules.h"
#include "account/forms/ZVKFormTextfield.h"

namespace account {

// The text field for user names (login, registration), with the content type the template gives.
class ZVKFormTextfieldName final : public ZVKFormTextfield {
public:
    explicit ZVKFormTextfieldName(ZVKFormFieldUI& a_widget) : ZVKFormTextfield(a_widget) { Initialise(std::nullopt); }

    [[nodiscard]] ZVKLocalRegistryValidation Validate() const override { return ZVKFormTextRules::UserName(Value()); }

protected:
    [[nodiscard]] int FormSpecificCharacterLimit() const override { return 20; }
};

} // namespace account
