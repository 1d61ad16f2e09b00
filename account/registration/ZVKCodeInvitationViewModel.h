#pragma once

#include <memory>
#include <utility>

#include "account/registration/ZVKRegisterStepViewModel.h"
#include "backend/dto/player/InvitationCodeDTO.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace frame {
class ZVKPopUpCodeAceptedModel;
}

namespace account {

// The last registration step: an optional invitation code. Accepting a code or skipping it ends the
// registration, so the stored train is dropped either way.
class ZVKCodeInvitationViewModel final : public ZVKRegisterStepViewModel {
public:
    ZVKCodeInvitationViewModel(services::IAuthenticationManager& a_authentication,
                               std::unique_ptr<services::IPlayerManager> a_playerManager,
                               frame::INavigator& a_navigator, ZVKRegisterDataTrain a_train)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator,
                                   RegisterFromFlowType::UserInvitation),
          m_playerManager(std::move(a_playerManager)) {}

    [[nodiscard]] services::IPlayerManager& PlayerManager() const noexcept { return *m_playerManager; }

    // Skip: the registration ends without a code.
    void Skip();
    // Back from the offer to the terms step, which stores the train again at its own step.
    void BackToTerms();
    // The backend took the code: the registration ends, the stored player is marked invited, and the
    // answer's pop-up model is made; closing the pop-up opens the congratulations.
    [[nodiscard]] std::shared_ptr<frame::ZVKPopUpCodeAceptedModel>
    AcceptInvitation(const backend::InvitationCodeDTO& a_invitation);

private:
    void OnPopUpClosed();

    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

} // namespace account
