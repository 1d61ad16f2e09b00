/*
 * Leads the terms step on to the invitation code, back to the e-mail step or out to the legal
 * texts, passing the train each time. Only the move forward demands the native registration; going
 * back and reading the texts work for any flow.
 */
#include "account/registration/ZVKRegisterTermsConditionsViewModel.h"

#include "frame/navigation/INavigator.h"

namespace account {

using frame::ZVKPrivacyPolicyAndTermsComingFrom;

void ZVKRegisterTermsConditionsViewModel::GoToInvitationCode() {
    RequireNativeRegistration("ZVKRegisterTermsConditionsViewModel::GoToInvitationCode");
    Navigator().CodeInvitation(Train());
}

void ZVKRegisterTermsConditionsViewModel::GoBack() {
    Navigator().RegisterEmail(Train());
}

void ZVKRegisterTermsConditionsViewModel::OpenPrivacyPolicy() {
    Navigator().PrivacyPolicy(ZVKPrivacyPolicyAndTermsComingFrom::Register, Train());
}

void ZVKRegisterTermsConditionsViewModel::OpenTermsOfService() {
    Navigator().TermsOfService(ZVKPrivacyPolicyAndTermsComingFrom::Register, Train());
}

} // namespace account
