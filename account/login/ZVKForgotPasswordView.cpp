/*
 * Builds the recovery form and handles its outcome. The form's success and error callbacks can
 * both end in ContinueSucess, since the error path first checks for a success text.
 */
#include "account/login/ZVKForgotPasswordView.h"

#include <memory>

#include "account/common/RegularNotice.h"
#include "account/forms/ZVKForgotPasswordForm.h"

namespace account {

void ZVKForgotPasswordView::OnConstruct() {
    SetForm(std::make_unique<ZVKForgotPasswordForm>(
        FormButton(), Required(m_nameOrEmailField, "m_nameOrEmailField"), Model().Manager(),
        Legated([this] { ContinueSucess(); }), Legated([this](const std::string& a_text) { ErrorOrSuccess(a_text); })));
}

void ZVKForgotPasswordView::ErrorOrSuccess(const std::string& a_text) {
    // A case-sensitive search anywhere in the text: "Email Success" leads to login, while
    // "success" is shown as an error.
    if (a_text.find(SUCCESS_TEXT) != std::string::npos)
        ContinueSucess();
    else
        SetError(a_text);
}

void ZVKForgotPasswordView::ContinueSucess() {
    ShowRegularNotice("ForgotPassword_PopupHead", "ForgotPassword_PopupText", NOTICE_SECONDS);
    Model().GoToLogin();
}

} // namespace account
