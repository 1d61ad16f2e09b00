#pragma once

#include <string>
#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The first registration step: the user name. Nothing is stored yet; going back abandons the registration.
class ZVKRegisterNameViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterNameViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                             frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator) {}

    // The name the backend accepted goes with the train to the password step.
    void GoToPassword(std::string a_name);
    // Forgets any stored registration and returns to the welcome screen.
    void GoBack();
};

} // namespace account
