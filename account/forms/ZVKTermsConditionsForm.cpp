/*
 * Runs a form of two check boxes instead of text fields. Both start off, and the button condition
 * follows the conditions box alone. Submitting calls the service to mark the terms as up to date,
 * and no error marks a box.
 */
#include "account/forms/ZVKTermsConditionsForm.h"

#include <utility>

#include "account/forms/ZVKSetNameForm.h"

#include "frame/localization/ZVKLocalizationService.h"

namespace account {

ZVKTermsConditionsForm::ZVKTermsConditionsForm(ZVKIFormButtonUI& a_button, ZVKFormToggleUI& a_acceptConditions,
                                               ZVKFormToggleUI& a_acceptMoneySharing,
                                               services::IAuthenticationManager& a_authentication,
                                               ZVKRegisterDataTrain a_train, OnSuccess a_onSuccess,
                                               FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_train(std::move(a_train)), m_acceptConditions(MakeField<ZVKFormToggle>(a_acceptConditions)),
      m_acceptMoneySharing(MakeField<ZVKFormToggle>(a_acceptMoneySharing)) {
    // Both boxes are switched off before the fields are registered, whatever state their widgets
    // came with, so acceptance has to be the user's own act and the button condition starts out
    // false.
    m_acceptConditions.SetValue(false);
    m_acceptMoneySharing.SetValue(false);
    AddFields();
    FinishConstruction("RegisterUser_BtnEnviar");
}

void ZVKTermsConditionsForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    m_authentication.SetIsUpToDateTermsOfServiceToTrue(std::move(a_success), std::move(a_failure));
}

bool ZVKTermsConditionsForm::SelectFirstFieldOnInit() const {
    // Shares the name step's rule, so both steps decide alike for the same train: an empty name
    // with only the native registration flow gives false.
    return ZVKSetNameForm::SelectFirstFieldFor(m_train);
}

std::vector<ZVKIFormField*> ZVKTermsConditionsForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    (void)a_error;
    // A check box holds no text a backend code could reject, so no field is marked.
    return {};
}

std::string ZVKTermsConditionsForm::GetFormSpecificError(const backend::ZVKException& a_error) const {
    if (a_error.EnumError() != backend::ZVKError::FieldAlreadyExists) return {};
    return frame::ZVKLocalizationService::GetTextByKey("RegisterUser_ErrorUserTaken");
}

bool ZVKTermsConditionsForm::ConditionsToEnableButton() const {
    // With the conditions on and money sharing off this is true; the other way round it is false.
    return m_acceptConditions.Value();
}

} // namespace account
