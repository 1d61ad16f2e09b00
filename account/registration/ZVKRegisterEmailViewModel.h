#pragma once

#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

class ZVKRegisterEmailViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKRegisterEmailViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                              frame::INavigator& a_navigator)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator, RegisterFromFlowType::Mail) {}
};

} // namespace account
