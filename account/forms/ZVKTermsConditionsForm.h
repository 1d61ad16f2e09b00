/*
 * Declares a form of two check boxes that also keeps the registration train, needed for the choice
 * of initial selection.
 */
#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormToggle.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The terms step: two check boxes, the conditions (required) and the money sharing; accepting marks
// the account's terms as up to date.
class ZVKTermsConditionsForm final : public ZVKForm<> {
public:
    // The train is taken by value, so the form has its own copy and later changes to the caller's
    // train do not reach it.
    ZVKTermsConditionsForm(ZVKIFormButtonUI& a_button, ZVKFormToggleUI& a_acceptConditions,
                           ZVKFormToggleUI& a_acceptMoneySharing, services::IAuthenticationManager& a_authentication,
                           ZVKRegisterDataTrain a_train, OnSuccess a_onSuccess, FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] std::string GetFormSpecificError(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    services::IAuthenticationManager& m_authentication;
    // Read by SelectFirstFieldOnInit; it takes no part in the request.
    ZVKRegisterDataTrain m_train;
    // Made before the money-sharing box because members are initialised in declaration order. This
    // is the box that ConditionsToEnableButton reads.
    ZVKFormToggle& m_acceptConditions;
    ZVKFormToggle& m_acceptMoneySharing;
};

} // namespace account
