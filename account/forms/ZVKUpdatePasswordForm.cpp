/*
 * Runs a form with three password fields: the current one, the new one and its repetition.
 * Submitting sends the first two, and the repetition is not part of the request. Backend errors
 * are therefore mapped to the current or the new field, depending on the code.
 */
#include "account/forms/ZVKUpdatePasswordForm.h"

#include <utility>

namespace account {

ZVKUpdatePasswordForm::ZVKUpdatePasswordForm(ZVKIFormButtonUI& a_button, ZVKFormPasswordFieldUI& a_currentPassword,
                                             ZVKFormPasswordFieldUI& a_newPassword,
                                             ZVKFormPasswordFieldUI& a_repeatedPassword,
                                             services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                                             FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_currentPassword(MakeField<ZVKFormTextfieldPassword>(a_currentPassword)),
      m_newPassword(MakeField<ZVKFormTextfieldPassword>(a_newPassword)),
      m_repeatedPassword(MakeField<ZVKFormTextfieldPassword>(a_repeatedPassword)) {
    // Each field gets its own placeholder, since all three have the same type and would otherwise
    // look alike.
    m_currentPassword.SetPlaceholderKey("UpdatePass_PlaceholderUpadatePassActual");
    m_newPassword.SetPlaceholderKey("UpdatePass_PlaceholderUpadatePassNew");
    m_repeatedPassword.SetPlaceholderKey("UpdatePass_PlaceholderUpadateRepeatPassNew");
    AddFields();
    FinishConstruction("UpdatePass_Button");
}

void ZVKUpdatePasswordForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    // Both values come from fields of the same type, so swapping them would still compile; the
    // current password goes first.
    m_authentication.UpdatePlayerPassword(m_currentPassword.Value(), m_newPassword.Value(), std::move(a_success),
                                          std::move(a_failure));
}

bool ZVKUpdatePasswordForm::SelectFirstFieldOnInit() const {
    return true;
}

std::vector<ZVKIFormField*> ZVKUpdatePasswordForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    // Format and length codes are put down to the new password, the value being introduced.
    if (HasCode(a_error, {backend::ZVKError::InvalidMask, backend::ZVKError::LengthExceeded})) return {&m_newPassword};
    // A wrong current password marks that field alone, leaving the new one and its repetition
    // unmarked.
    if (HasCode(a_error, {backend::ZVKError::InvalidCurrentPassword})) return {&m_currentPassword};
    return {};
}

bool ZVKUpdatePasswordForm::ConditionsToEnableButton() const {
    // All three must be filled: with the current and new passwords typed and the repetition empty,
    // this is false. Equality plays no part here.
    return !m_currentPassword.IsEmpty() && !m_newPassword.IsEmpty() && !m_repeatedPassword.IsEmpty();
}

bool ZVKUpdatePasswordForm::PasswordCoincidence() const {
    return m_newPassword.Value() != m_repeatedPassword.Value();
}

} // namespace account
