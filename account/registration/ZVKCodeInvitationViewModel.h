#pragma once

#include <memory>
#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

class ZVKCodeInvitationViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKCodeInvitationViewModel(services::IAuthenticationManager& a_authentication,
                               std::unique_ptr<services::IPlayerManager> a_playerManager,
                               frame::INavigator& a_navigator, ZVKRegisterDataTrain a_train)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator,
                                   RegisterFromFlowType::UserInvitation),
          m_playerManager(std::move(a_playerManager)) {}

private:
    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

} // namespace account
