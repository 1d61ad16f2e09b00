#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldEmail.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// Changing the account's e-mail: the current address is only checked here, the new one is sent.
class ZVKUpdateEmailForm final : public ZVKForm<> {
public:
    ZVKUpdateEmailForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_currentEmail, ZVKFormFieldUI& a_newEmail,
                       services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                       FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    services::IAuthenticationManager& m_authentication;
    ZVKFormTextfieldEmail& m_currentEmail;
    ZVKFormTextfieldEmail& m_newEmail;
};

} // namespace account
