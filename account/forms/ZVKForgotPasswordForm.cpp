/*
 * Collects a user name or e-mail address and asks the authentication manager to start password
 * recovery. Both outcomes come back through the handlers that the base form passes in.
 */
#include "account/forms/ZVKForgotPasswordForm.h"

#include <utility>

namespace account {

ZVKForgotPasswordForm::ZVKForgotPasswordForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_userNameOrEmail,
                                             services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                                             FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_userNameOrEmail(MakeField<ZVKFormTextfieldNameOrEmail>(a_userNameOrEmail)) {
    m_userNameOrEmail.SetPlaceholderKey("ForgotPassword_InputUser");
    AddFields();
    // Comes last because it evaluates ConditionsToEnableButton, which reads the field.
    FinishConstruction("ForgotPassword_BtnEnter");
}

void ZVKForgotPasswordForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    // The failure handler leads to ProcessError, which ends the waiting label before the screen
    // gets the text, so that holds for the "Success" answer too.
    m_authentication.ForgotPassword(m_userNameOrEmail.Value(), RECOVERY_ACTION, std::move(a_success),
                                    std::move(a_failure));
}

bool ZVKForgotPasswordForm::SelectFirstFieldOnInit() const {
    return true;
}

std::vector<ZVKIFormField*> ZVKForgotPasswordForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    (void)a_error;
    // With no field marked, the "Success" answer doesn't colour the input as an error.
    return {};
}

bool ZVKForgotPasswordForm::ConditionsToEnableButton() const {
    return !m_userNameOrEmail.IsEmpty();
}

} // namespace account
