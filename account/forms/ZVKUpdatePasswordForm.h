/*
 * Declares a form of three password fields over one service, with overrides for the request, the
 * fields to mark, the button condition and the comparison of the new password with its repetition.
 */
#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldPassword.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// Changing the password: the current one, the new one and the new one again, which must match before
// anything is sent.
class ZVKUpdatePasswordForm final : public ZVKForm<> {
public:
    // The three widgets share one type, so the compiler cannot catch arguments in the wrong order:
    // current, new, repeated.
    ZVKUpdatePasswordForm(ZVKIFormButtonUI& a_button, ZVKFormPasswordFieldUI& a_currentPassword,
                          ZVKFormPasswordFieldUI& a_newPassword, ZVKFormPasswordFieldUI& a_repeatedPassword,
                          services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                          FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;
    [[nodiscard]] bool PasswordCoincidence() const override;

private:
    // Used by reference on submission, so it must outlive the form.
    services::IAuthenticationManager& m_authentication;
    // The fields are made in this declaration order, whatever order the constructor's initialiser
    // list has.
    ZVKFormTextfieldPassword& m_currentPassword;
    ZVKFormTextfieldPassword& m_newPassword;
    ZVKFormTextfieldPassword& m_repeatedPassword;
};

} // namespace account
