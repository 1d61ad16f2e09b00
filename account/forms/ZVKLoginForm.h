/*
 * Declares a two-field form whose overrides supply the request, the fields to mark after an error
 * and the condition for the button.
 */
#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldName.h"
#include "account/forms/ZVKFormTextfieldPassword.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// The login form: user name and password, sent to the session's login.
class ZVKLoginForm final : public ZVKForm<> {
public:
    ZVKLoginForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_userName, ZVKFormPasswordFieldUI& a_password,
                 services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                 FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    // Held by reference, not owned: the service has to outlive the form.
    services::IAuthenticationManager& m_authentication;
    // Members are initialised in declaration order, so the user-name field is made before the
    // password field; swapping these two lines would swap the MakeField calls.
    ZVKFormTextfieldName& m_userName;
    ZVKFormTextfieldPassword& m_password;
};

} // namespace account
