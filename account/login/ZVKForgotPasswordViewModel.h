#pragma once

#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The password recovery's model. It keeps the train of the recovery flow it was opened with.
class ZVKForgotPasswordViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKForgotPasswordViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                               frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator) {}

    void GoToLogin();
};

} // namespace account
