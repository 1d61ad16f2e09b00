/*
 * Runs a one-field form whose password is sent to ActivatePlayer. The callbacks pass through
 * unchanged, since the call's success carries nothing to drop. Activation failures and rejected
 * input alike lead back to the single field.
 */
#include "account/forms/ZVKSetPasswordForm.h"

#include <utility>

namespace account {

ZVKSetPasswordForm::ZVKSetPasswordForm(ZVKIFormButtonUI& a_button, ZVKFormPasswordFieldUI& a_password,
                                       services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                                       FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_password(MakeField<ZVKFormTextfieldPassword>(a_password)) {
    m_password.SetPlaceholderKey("Common_Password");
    AddFields();
    // Called from this constructor's body, where virtual calls already reach this class's
    // overrides and m_password is bound; neither would hold inside the base constructor.
    FinishConstruction("RegisterPass_BtnEnviar");
}

void ZVKSetPasswordForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    m_authentication.ActivatePlayer(m_password.Value(), std::move(a_success), std::move(a_failure));
}

bool ZVKSetPasswordForm::SelectFirstFieldOnInit() const {
    return true;
}

std::vector<ZVKIFormField*> ZVKSetPasswordForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    // Failed activation attempts, including too many of them, mark the password just as a
    // malformed or overlong one does.
    if (HasCode(a_error,
                {backend::ZVKError::ActivateAccountFailureAttempt, backend::ZVKError::ActivateAccountExceededAttempts,
                 backend::ZVKError::InvalidMask, backend::ZVKError::LengthExceeded}))
        return {&m_password};
    return {};
}

bool ZVKSetPasswordForm::ConditionsToEnableButton() const {
    // Looks at emptiness alone; whether the text is acceptable is the field's own Validate.
    return !m_password.IsEmpty();
}

} // namespace account
