/*
 * Connects the name field to the form that registers it: success is reported and handed to
 * ContinueSucess, and AfterAnimation moves on to the password step.
 */
#include "account/registration/ZVKRegisterNameView.h"

#include <memory>

#include "account/forms/ZVKSetNameForm.h"
#include "frame/analytics/MyAnalytics.h"

namespace account {

void ZVKRegisterNameView::OnConstruct() {
    ZVKFormFieldUI& name = Required(m_nameField, "m_nameField");
    // Filled before the form is built around the field.
    name.SetText(Model().Train().Name());
    SetForm(std::make_unique<ZVKSetNameForm>(FormButton(), name, Model().Manager(), Model().Train(),
                                             Legated([this] { OnNameRegistered(); }), ErrorHandler()));
}

void ZVKRegisterNameView::OnNameRegistered() {
    frame::MyAnalytics::Registration()[frame::RegistrationAction::EnterUser].Send();
    ContinueSucess();
}

void ZVKRegisterNameView::AfterAnimation() {
    // Reads the name from the field again, so the field must keep the registered name until then.
    Model().GoToPassword(m_nameField->GetText());
}

} // namespace account
