#include "account/registration/ZVKRegisterTermsConditionsView.h"

#include <memory>

#include "account/common/ScreenButtons.h"
#include "account/forms/ZVKTermsConditionsForm.h"
#include "frame/analytics/MyAnalytics.h"

namespace account {
namespace {

// Each box turned on is reported; turning it off is not.
void ReportTurnedOn(ZVKFormToggleUI& a_box, const engine::Lifetime& a_owner, frame::RegistrationAction a_action) {
    a_box.AddListenerOnModify(a_owner, [a_action](bool a_on) {
        if (a_on) frame::MyAnalytics::Registration()[a_action].Send();
    });
}

} // namespace

void ZVKRegisterTermsConditionsView::OnConstruct() {
    ZVKFormToggleUI& conditions = Required(m_acceptConditions, "m_acceptConditions");
    ZVKFormToggleUI& shareMoney = Required(m_acceptShareMoney, "m_acceptShareMoney");
    WireClick<&ZVKRegisterTermsConditionsView::BtnPrivacyPolicy>(m_privacyPolicyButton, *this);
    WireClick<&ZVKRegisterTermsConditionsView::BtnTermsOfUse>(m_termsOfUseButton, *this);
    // The money-sharing choice has no place on the wire: it is asked and reported to analytics only.
    SetForm(std::make_unique<ZVKTermsConditionsForm>(FormButton(), conditions, shareMoney, Model().Manager(),
                                                     Model().Train(), Legated([this] { OnTermsAccepted(); }),
                                                     ErrorHandler()));
    ReportTurnedOn(conditions, GetLifetime(), frame::RegistrationAction::AcceptTerms);
    ReportTurnedOn(shareMoney, GetLifetime(), frame::RegistrationAction::AcceptMoney);
}

void ZVKRegisterTermsConditionsView::OnTermsAccepted() {
    frame::MyAnalytics::Registration()[frame::RegistrationAction::EnterTerms].Send();
    ContinueSucess();
}

} // namespace account
