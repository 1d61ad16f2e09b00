#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldEmail.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// Changing the account's e-mail: both addresses are checked by the e-mail rule, the current one must be
// the signed-in account's (when the device knows it), and only the new one is sent. A current address
// that is not the account's marks its field, as the backend's wrong-current-value answer does.
class ZVKUpdateEmailForm final : public ZVKForm<> {
public:
    ZVKUpdateEmailForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_currentEmail, ZVKFormFieldUI& a_newEmail,
                       services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                       FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] std::string GetFormSpecificError(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    // True when the typed address is the stored player's, whatever the case of its letters, or when the
    // device knows no address to compare with (the backend then decides).
    [[nodiscard]] bool IsTheAccountsEmail(std::string_view a_email) const;

    services::IAuthenticationManager& m_authentication;
    ZVKFormTextfieldEmail& m_currentEmail;
    ZVKFormTextfieldEmail& m_newEmail;
};

} // namespace account
