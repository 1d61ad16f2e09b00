/*
 * Runs the password step: the form sets the password, and its success is reported and passed to
 * ContinueSucess, with AfterAnimation leading to the e-mail step. Beside that, a help panel can be
 * opened and closed at will, and its contact button starts a mail. Neither touches the form or the
 * train.
 */
#include "account/registration/ZVKRegisterPasswordConfirmView.h"

#include <memory>

#include "account/common/ScreenButtons.h"
#include "account/forms/ZVKSetPasswordForm.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "platform/nativeplugins/NativeEmailComposer.h"

namespace account {

void ZVKRegisterPasswordConfirmView::OnConstruct() {
    // Hidden from the start, so the first press of the help button opens it.
    if (engine::SceneObject* help = m_didntGetScreen.Get()) help->SetActive(false);
    WireClick<&ZVKRegisterPasswordConfirmView::ToggleHelp>(m_helpButton, *this);
    WireClick<&ZVKRegisterPasswordConfirmView::BtnContact>(m_contactButton, *this);
    SetForm(std::make_unique<ZVKSetPasswordForm>(FormButton(), Required(m_passwordField, "m_passwordField"),
                                                 Model().Manager(), Legated([this] { OnPasswordSet(); }),
                                                 ErrorHandler()));
}

void ZVKRegisterPasswordConfirmView::ToggleHelp() {
    // The panel's own active flag is the only state, so there is no second one to keep in step.
    if (engine::SceneObject* help = m_didntGetScreen.Get()) help->SetActive(!help->ActiveSelf());
}

void ZVKRegisterPasswordConfirmView::BtnContact() {
    platform::nativeplugins::NativeEmailComposer()
        .SetText(" ")
        .SetSubject(" ")
        .AddRecipient(ZVKRegisterPasswordConfirmViewModel::CONTACT_ADDRESS)
        .Share([] { engine::Log::Message("Sharing flow is finished, User has retured to the app"); });
}

void ZVKRegisterPasswordConfirmView::OnPasswordSet() {
    frame::MyAnalytics::Registration()[frame::RegistrationAction::EnterPass].Send();
    ContinueSucess();
}

} // namespace account
