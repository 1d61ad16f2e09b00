#pragma once

#include <string_view>
#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The e-mail step: the address is set on the account, confirmed by the player on a panel, and carried
// (in lower case) to the terms step.
class ZVKRegisterEmailViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterEmailViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                              frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator, RegisterFromFlowType::Mail) {}

    // The stored player now carries the address the backend accepted.
    void KeepEmailOfLoggedPlayer(std::string_view a_email) const;
    // The player confirmed the address: it goes with the train to the terms step.
    void GoToTerms(std::string_view a_email);
    // Back to the password step, keeping what was typed in the train.
    void GoBack(std::string_view a_email);
};

} // namespace account
