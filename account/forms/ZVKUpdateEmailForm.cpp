#include "account/forms/ZVKUpdateEmailForm.h"

#include <utility>

namespace account {

ZVKUpdateEmailForm::ZVKUpdateEmailForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_currentEmail,
                                       ZVKFormFieldUI& a_newEmail, services::IAuthenticationManager& a_authentication,
                                       OnSuccess a_onSuccess, FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_currentEmail(MakeField<ZVKFormTextfieldEmail>(a_currentEmail)),
      m_newEmail(MakeField<ZVKFormTextfieldEmail>(a_newEmail)) {
    m_currentEmail.SetPlaceholderKey("UpdateEmail_PlaceholderUpadateEmailActual");
    m_newEmail.SetPlaceholderKey("UpdateEmail_PlaceholderUpadateEmailNew");
    AddFields();
    FinishConstruction("UpdateEmail_Button");
}

void ZVKUpdateEmailForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    m_authentication.UpdateEmail(m_newEmail.Value(), std::move(a_success), std::move(a_failure));
}

bool ZVKUpdateEmailForm::SelectFirstFieldOnInit() const {
    return true;
}

std::vector<ZVKIFormField*> ZVKUpdateEmailForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    if (HasCode(a_error, {backend::ZVKError::InvalidMask, backend::ZVKError::LengthExceeded})) return {&m_newEmail};
    if (HasCode(a_error, {backend::ZVKError::InvalidCurrentPassword})) return {&m_currentEmail};
    return {};
}

bool ZVKUpdateEmailForm::ConditionsToEnableButton() const {
    return !m_currentEmail.IsEmpty() && !m_newEmail.IsEmpty();
}

} // namespace account
