#include "account/registration/ZVKRegisterPasswordConfirmView.h"

#include <memory>

#include "account/common/ScreenButtons.h"
#include "account/forms/ZVKSetPasswordForm.h"
#include "frame/analytics/MyAnalytics.h"

namespace account {

void ZVKRegisterPasswordConfirmView::OnConstruct() {
    if (engine::SceneObject* help = m_didntGetScreen.Get()) help->SetActive(false);
    WireClick<&ZVKRegisterPasswordConfirmView::ToggleHelp>(m_helpButton, *this);
    SetForm(std::make_unique<ZVKSetPasswordForm>(FormButton(), Required(m_passwordField, "m_passwordField"),
                                                 Model().Manager(), Legated([this] { OnPasswordSet(); }),
                                                 ErrorHandler()));
}

void ZVKRegisterPasswordConfirmView::ToggleHelp() {
    if (engine::SceneObject* help = m_didntGetScreen.Get()) help->SetActive(!help->ActiveSelf());
}

void ZVKRegisterPasswordConfirmView::OnPasswordSet() {
    frame::MyAnalytics::Registration()[frame::RegistrationAction::EnterPass].Send();
    ContinueSucess();
}

} // namespace account
