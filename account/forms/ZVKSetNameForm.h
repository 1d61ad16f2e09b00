#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldName.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The registration's user-name step: the name is registered as a new account.
class ZVKSetNameForm final : public ZVKForm<> {
public:
    ZVKSetNameForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_userName,
                   services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                   OnSuccess a_onSuccess, FailureCallback a_onFailure);

    // The field opens at once when the train already has a name or comes from another flow than the
    // native registration.
    [[nodiscard]] static bool SelectFirstFieldFor(const ZVKRegisterDataTrain& a_train);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] std::string GetFormSpecificError(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    services::IAuthenticationManager& m_authentication;
    ZVKRegisterDataTrain m_train;
    ZVKFormTextfieldName& m_userName;
};

} // namespace account
