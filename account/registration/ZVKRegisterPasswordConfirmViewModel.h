#pragma once

#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The password step, which activates the account registered by the name step.
class ZVKRegisterPasswordConfirmViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterPasswordConfirmViewModel(services::IAuthenticationManager& a_authentication,
                                        ZVKRegisterDataTrain a_train, frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator, RegisterFromFlowType::Pass) {}

    void GoToEmail();
    // Back to the name step, which shows the name chosen.
    void GoBack();
};

} // namespace account
