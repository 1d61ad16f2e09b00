/*
 * Decides how the invitation step is left: by skipping, by going back to the terms, or with an
 * accepted code. Skipping and accepting both forget the train; going back passes it on. An
 * accepted code does not navigate by itself: the congratulations open from OnPopUpClosed, once the
 * returned pop-up model is closed.
 */
#include "account/registration/ZVKCodeInvitationViewModel.h"

#include <optional>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Delegate.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "frame/ui/ZVKPopUpCodeAceptedModel.h"

namespace account {

using frame::MyAnalytics;
using frame::RegistrationAction;

void ZVKCodeInvitationViewModel::Skip() {
    MyAnalytics::Registration()[RegistrationAction::BotonSaltarRegistro].Send();
    ForgetTrain();
    Navigator().Congratulations();
}

void ZVKCodeInvitationViewModel::BackToTerms() {
    Navigator().RegisterTermsConditions(Train());
}

std::shared_ptr<frame::ZVKPopUpCodeAceptedModel>
ZVKCodeInvitationViewModel::AcceptInvitation(const backend::InvitationCodeDTO& a_invitation) {
    ForgetTrain();
    std::optional<backend::AuthenticatedPlayer> player = Manager().WhoIsLogged();
    // UpdateInvitation hands back the changed player, which counts only once it is given to the
    // manager. With nobody logged in nothing is stored, and the pop-up model below receives false
    // as its last argument.
    if (player) {
        player = player->UpdateInvitation(true);
        Manager().UpdateAuthenticatedPlayer(*player);
    }
    MyAnalytics::Registration()[RegistrationAction::BotonVerificarIntroCodigo].Send();
    auto popUp = std::make_shared<frame::ZVKPopUpCodeAceptedModel>(Navigator(), a_invitation.InvitationCode(),
                                                                   a_invitation.MaxRetries(), a_invitation.Retries(),
                                                                   player && player->InvitationValidated());
    // Added before the model is returned, because the view may close it at once when it cannot
    // show the pop-up.
    popUp->OnClose().Add(
        frame::ZVKPopUpRetryModel::CloseHandler::Bind<&ZVKCodeInvitationViewModel::OnPopUpClosed>(*this));
    return popUp;
}

void ZVKCodeInvitationViewModel::OnPopUpClosed() {
    MyAnalytics::Registration()[RegistrationAction::BotonCodigoAceptado].Send();
    Navigator().Congratulations();
}

} // namespace account
