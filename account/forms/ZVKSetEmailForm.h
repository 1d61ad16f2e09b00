#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldEmail.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// The e-mail step: the address is set on the account, or, with the no-register flag, sent with the
// device model for a player who does not register.
class ZVKSetEmailForm final : public ZVKForm<> {
public:
    // Whether the address goes to the account or, for a player who does not register, with the device model.
    enum class EmailUse { Registration, WithoutRegistration };

    ZVKSetEmailForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_email,
                    services::IAuthenticationManager& a_authentication, EmailUse a_use, OnSuccess a_onSuccess,
                    FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] std::string GetFormSpecificError(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    services::IAuthenticationManager& m_authentication;
    EmailUse m_use;
    ZVKFormTextfieldEmail& m_email;
};

} // namespace account
