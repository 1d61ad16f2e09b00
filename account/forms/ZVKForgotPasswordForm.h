#pragma once

#include "account/forms/ZVKForm.h"
#include "account/forms/ZVKFormTextfieldNameOrEmail.h"
#include "services/session/IAuthenticationManager.h"

namespace account {

// Password recovery: a user name or an e-mail address. The session reports a sent mail as a failure
// whose text is "Success", which reaches the screen's failure handler.
class ZVKForgotPasswordForm final : public ZVKForm<> {
public:
    static constexpr std::string_view RECOVERY_ACTION{"sendPasswordRecovery"};

    ZVKForgotPasswordForm(ZVKIFormButtonUI& a_button, ZVKFormFieldUI& a_userNameOrEmail,
                          services::IAuthenticationManager& a_authentication, OnSuccess a_onSuccess,
                          FailureCallback a_onFailure);

protected:
    void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override;
    [[nodiscard]] bool SelectFirstFieldOnInit() const override;
    [[nodiscard]] std::vector<ZVKIFormField*> GetAffectedFields(const backend::ZVKException& a_error) const override;
    [[nodiscard]] bool ConditionsToEnableButton() const override;

private:
    services::IAuthenticationManager& m_authentication;
    ZVKFormTextfieldNameOrEmail& m_userNameOrEmail;
};

} // namespace account
