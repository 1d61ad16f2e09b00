/*
 * Asks for one invitation code and lets the player manager check it. The base form drives the
 * flow: it validates the field, starts the waiting label and then calls the backend step below.
 */
#include "account/forms/ZVKCodeInvitationForm.h"

#include <utility>

namespace account {

ZVKCodeInvitationForm::ZVKCodeInvitationForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_code,
                                             services::IPlayerManager& a_players, OnSuccess a_onSuccess,
                                             FailureCallback a_onFailure)
    : ZVKForm<backend::InvitationCodeDTO>(a_button, std::move(a_onSuccess), std::move(a_onFailure)),
      m_players(a_players), m_code(MakeField<ZVKFormTextfieldNameOrEmail>(a_code)) {
    m_code.SetPlaceholderKey("CodeInvitation_Played_Placeholder");
    // The field already exists, made in the initialiser list, so AddFields can attach its
    // listeners.
    AddFields();
    FinishConstruction("CodeInvitation_Played_Btn");
}

void ZVKCodeInvitationForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    m_players.ValidateInvitation(m_code.Value(), std::move(a_success), std::move(a_failure));
}

bool ZVKCodeInvitationForm::SelectFirstFieldOnInit() const {
    return false;
}

std::vector<ZVKIFormField*> ZVKCodeInvitationForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    (void)a_error;
    // No field is styled as wrong after a backend failure; only the error text reaches the failure
    // callback.
    return {};
}

bool ZVKCodeInvitationForm::ConditionsToEnableButton() const {
    // Also decides whether Return in this only field submits the form.
    return !m_code.IsEmpty();
}

} // namespace account
