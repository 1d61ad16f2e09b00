/*
 * Connects the login form and the recovery link to the model's navigation and to analytics. The
 * form gets the two fields, the authentication manager and two callbacks, one for each outcome.
 * ContinueSucess reports and goes home; Error stays on the screen with the text shown.
 */
#include "account/login/ZVKLoginView.h"

#include "account/common/ScreenButtons.h"
#include "account/common/VaryingVoice.h"
#include "account/forms/ZVKLoginForm.h"
#include "frame/analytics/MyAnalytics.h"

namespace account {

using frame::LoginAction;
using frame::MyAnalytics;

void ZVKLoginView::OnConstruct() {
    WireClick<&ZVKLoginView::BtnDontRememberPassword>(m_forgotPasswordButton, *this);
    // Required receives each field's serialized name along with its reference.
    SetForm(std::make_unique<ZVKLoginForm>(FormButton(), Required(m_nameField, "m_nameField"),
                                           Required(m_passwordField, "m_passwordField"), Model().Manager(),
                                           Legated([this] { ContinueSucess(); }),
                                           Legated([this](const std::string& a_text) { Error(a_text); })));
}

void ZVKLoginView::BtnDontRememberPassword() {
    MyAnalytics::Login()[LoginAction::RememberPass].Send();
    Model().GoToForgotPassword();
}

void ZVKLoginView::ContinueSucess() {
    // Counts completed logins, not presses of the button, because it runs from the form's success
    // callback.
    MyAnalytics::Login()[LoginAction::BtnLogin].Send();
    Model().Home();
}

void ZVKLoginView::Error(const std::string& a_text) {
    SetError(a_text);
    MyAnalytics::Login()[LoginAction::ErrorLogin].Send();
    PlayOnceWithVaryingVoice(m_audioSource.Get(), m_errorLoginClip);
}

} // namespace account
