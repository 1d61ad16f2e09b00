#pragma once

#include <string_view>
#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The password step, which activates the account registered by the name step.
class ZVKRegisterPasswordConfirmViewModel final : public ZVKRegisterStepViewModel {
public:
    // Where a player who cannot register writes to.
    static constexpr std::string_view CONTACT_ADDRESS{"contact@pimbo.example"};

    ZVKRegisterPasswordConfirmViewModel(services::IAuthenticationManager& a_authentication,
                                        ZVKRegisterDataTrain a_train, frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator, RegisterFromFlowType::Pass) {}

    void GoToEmail();
    // Back to the name step, which shows the name chosen.
    void GoBack();
};

} // namespace account
