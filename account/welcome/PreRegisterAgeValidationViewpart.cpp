/*
 * Runs the age question: reports that it was shown, reveals the under-age message on No and
 * removes the question on OK. The Yes button gets no handler here, as its owner wires it through
 * YesBtn().
 */
#include "account/welcome/PreRegisterAgeValidationViewpart.h"

#include "account/common/ScreenButtons.h"
#include "engine/core/Objects.h"
#include "frame/analytics/MyAnalytics.h"

namespace account {

using frame::MyAnalytics;
using frame::RegistrationAction;

void PreRegisterAgeValidationViewpart::OnFirstRun() {
    WireClick<&PreRegisterAgeValidationViewpart::BtnNo>(m_noBtn, *this);
    WireClick<&PreRegisterAgeValidationViewpart::BtnOk>(m_okBtn, *this);
    MyAnalytics::Registration()[RegistrationAction::VistaPantallaMenor14anos].Send();
}

void PreRegisterAgeValidationViewpart::BtnNo() {
    // The message body may be unset; the answer is reported all the same.
    if (engine::SceneObject* body = m_under14Body.Get()) body->SetActive(true);
    MyAnalytics::Registration()[RegistrationAction::BotonNOtengo14anos].Send();
}

void PreRegisterAgeValidationViewpart::BtnOk() {
    // Destroys the object itself, not just the message, so the view part must not be used
    // afterwards.
    engine::Destroy(Object());
}

} // namespace account
