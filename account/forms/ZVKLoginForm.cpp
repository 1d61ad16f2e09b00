/*
 * Fills in the shared form's hooks for a login with two text fields. The constructor makes the
 * fields and registers them, FormSpecificValidation passes their values to Login, and
 * GetAffectedFields turns a failed answer into the fields to mark.
 */
#include "account/forms/ZVKLoginForm.h"

#include <utility>

namespace account {

ZVKLoginForm::ZVKLoginForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_userName, ZVKFormPasswordFieldUI& a_password,
                           services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                           FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_userName(MakeField<ZVKFormTextfieldName>(a_userName)),
      m_password(MakeField<ZVKFormTextfieldPassword>(a_password)) {
    m_userName.SetPlaceholderKey("Login_PlaceholderInputUser");
    m_password.SetPlaceholderKey("Login_PlaceholderInputPass");
    AddFields();
    FinishConstruction("Login_BtnEnter");
}

void ZVKLoginForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    // Login answers with an ApplicationDTO but a_success takes no argument, so the lambda drops
    // it. The lambda owns the moved callback, which therefore outlives this method's parameters.
    m_authentication.Login(
        m_userName.Value(), m_password.Value(),
        [success = std::move(a_success)](const backend::ApplicationDTO&) { success(); }, std::move(a_failure));
}

bool ZVKLoginForm::SelectFirstFieldOnInit() const {
    return true;
}

std::vector<ZVKIFormField*> ZVKLoginForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    // One code covers the pair without telling which half was wrong, so both fields are returned.
    if (HasCode(a_error, {backend::ZVKError::InvalidAuthenticationCredentials})) return {&m_userName, &m_password};
    return {};
}

bool ZVKLoginForm::ConditionsToEnableButton() const {
    return !m_userName.IsEmpty() && !m_password.IsEmpty();
}

} // namespace account
