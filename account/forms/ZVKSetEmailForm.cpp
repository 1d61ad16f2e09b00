/*
 * Runs a one-field e-mail form that serves two flows. The EmailUse fixed at construction decides
 * in FormSpecificValidation which service call carries the address; the field, the button
 * condition and the error handling are the same for both. An address already in use gets its own
 * localized text as well as marking the field.
 */
#include "account/forms/ZVKSetEmailForm.h"

#include <utility>

#include "engine/device/Device.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace account {

ZVKSetEmailForm::ZVKSetEmailForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_email,
                                 services::IAuthenticationManager& a_authentication, EmailUse a_use,
                                 OnSuccess a_onSuccess, FailureCallback a_onFailure)
    : ZVKForm<>(a_button, std::move(a_onSuccess), std::move(a_onFailure)), m_authentication(a_authentication),
      m_use(a_use), m_email(MakeField<ZVKFormTextfieldEmail>(a_email)) {
    m_email.SetPlaceholderKey("RegisterMail_InputMail");
    AddFields();
    FinishConstruction("Common_Ok");
}

void ZVKSetEmailForm::FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) {
    if (m_use == EmailUse::WithoutRegistration) {
        // The address travels with the device model here and SetEmail is not called.
        m_authentication.SendDeviceModel(engine::Device::Model(), m_email.Value(), std::move(a_success),
                                         std::move(a_failure));
        // Without this return SetEmail would run as well, with callbacks that were already moved
        // from.
        return;
    }
    m_authentication.SetEmail(m_email.Value(), std::move(a_success), std::move(a_failure));
}

bool ZVKSetEmailForm::SelectFirstFieldOnInit() const {
    return true;
}

std::vector<ZVKIFormField*> ZVKSetEmailForm::GetAffectedFields(const backend::ZVKException& a_error) const {
    // These codes concern the address itself, so its field is marked; with another code no field
    // is.
    if (HasCode(a_error, {backend::ZVKError::InvalidMask, backend::ZVKError::LengthExceeded,
                          backend::ZVKError::FieldAlreadyExists}))
        return {&m_email};
    return {};
}

std::string ZVKSetEmailForm::GetFormSpecificError(const backend::ZVKException& a_error) const {
    // An empty result means this form has no wording of its own for the error.
    if (a_error.EnumError() != backend::ZVKError::FieldAlreadyExists) return {};
    return frame::ZVKLocalizationService::GetTextByKey("RegisterMail_ErrorEmailTaken");
}

bool ZVKSetEmailForm::ConditionsToEnableButton() const {
    return !m_email.IsEmpty();
}

} // namespace account
