#pragma once

#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The terms step: the player accepts the terms and conditions, with the legal texts a link away.
class ZVKRegisterTermsConditionsViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterTermsConditionsViewModel(services::IAuthenticationManager& a_authentication,
                                        ZVKRegisterDataTrain a_train, frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator, RegisterFromFlowType::Terms) {}

    void GoToInvitationCode();
    void GoBack();
    // The legal texts, whose back key returns here with the train.
    void OpenPrivacyPolicy();
    void OpenTermsOfService();
};

} // namespace account
