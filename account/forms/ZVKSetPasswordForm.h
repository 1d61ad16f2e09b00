/*
 * Declares a form with a single password field and the service that receives its value; it
 * overrides no error text, so wording is left to the base form.
 */
#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldPassword.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// The registration's password step: the password activates the new account.
class ZVKSetPasswordForm final : public ZVKForm<> {
public:
    ZVKSetPasswordForm(ZVKIFormButtonUI& a_button, ZVKFormPasswordFieldUI& a_password,
                       services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                       FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    // Not owned; the service must live at least as long as the form, which calls it on submission.
    services::IAuthenticationManager& m_authentication;
    // A reference to the field made by MakeField. Because it is a reference, the const
    // GetAffectedFields can still hand out a non-const pointer to the field.
    ZVKFormTextfieldPassword& m_password;
};

} // namespace account
