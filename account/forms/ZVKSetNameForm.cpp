/*
 * Runs the one-field form that registers a user name. It keeps its own copy of the registration
 * train, which it reads only to decide whether the field is selected at the start; the request
 * carries just the typed name. A taken name both marks the field and gets its own localized text.
 */
#include "account/forms/ZVKSetNameForm.h"

#include <utility>

#include "frame/localization/ZVKLocalizationService.h"

namespace account {

ZVKSetNameForm::ZVKSetNameForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_userName,
                               services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                               OnSuccess a_onSuccess, FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_train(std::move(a_train)), m_userName(MakeField<ZVKFormTextfieldName>(a_userName)) {
    m_userName.SetPlaceholderKey("RegisterUser_InputUser");
    AddFields();
    FinishConstruction("RegisterUser_BtnEnviar");
}

void ZVKSetNameForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    // Register answers with an ApplicationDTO that a_success does not take; the lambda drops it
    // and keeps the moved callback alive.
    m_authentication.Register(
        m_userName.Value(), [success = std::move(a_success)](const backend::ApplicationDTO&) { success(); },
        std::move(a_failure));
}

bool ZVKSetNameForm::SelectFirstFieldFor(const ZVKRegisterDataTrain& a_train) {
    // The flow type is a set of bits. Clearing the RegistrationNative bit leaves a nonzero value
    // exactly when some other flow is set: RegistrationNative alone gives 0, so with an empty name
    // the result is false, while another flag beside it gives true.
    const int otherFlows =
        static_cast<int>(a_train.MinizeType()) & ~static_cast<int>(MinizeAppFlowType::RegistrationNative);
    return !a_train.Name().empty() || otherFlows != 0;
}

bool ZVKSetNameForm::SelectFirstFieldOnInit() const {
    // The rule is static so that the terms form, which has no name field, can apply it to its own
    // train.
    return ZVKSetNameForm::SelectFirstFieldFor(m_train);
}

std::vector<ZVKIFormField*> ZVKSetNameForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    if (HasCode(a_error, {backend::ZVKError::InvalidMask, backend::ZVKError::LengthExceeded,
                          backend::ZVKError::FieldAlreadyExists}))
        return {&m_userName};
    return {};
}

std::string ZVKSetNameForm::GetFormSpecificError(const backend::ZVKException& a_error) const {
    if (a_error.EnumError() != backend::ZVKError::FieldAlreadyExists) return {};
    return frame::ZVKLocalizationService::GetTextByKey("RegisterUser_ErrorUserTaken");
}

bool ZVKSetNameForm::ConditionsToEnableButton() const {
    return !m_userName.IsEmpty();
}

} // namespace account
