/*
 * Chooses the message for an accepted invitation from the retry counts and loads its texts. The
 * constructor fixes the state, then SetState turns it into texts and an icon through the base's
 * SetTexts. Afterwards the base drives the buttons and calls SpecificInteract as the first step of
 * accepting.
 */
#include "frame/ui/ZVKPopUpInvitationModel.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace frame {

ZVKPopUpInvitationModel::ZVKPopUpInvitationModel(INavigator& a_navigator, const std::string& a_userName,
                                                 int a_maxRetries, int a_retries, bool a_invitationValidated)
    : ZVKPopUpRetryModel(a_navigator, a_userName, a_maxRetries, a_retries, a_invitationValidated) {
    // With 3 of 47 retries the state is InvitationAcepted; with 47 of 47, or more, it is the full
    // one.
    m_state = a_retries < a_maxRetries ? RetrailState::InvitationAcepted : RetrailState::InvitationAceptedButFull;
    // Must run here, after m_state is set: a virtual call in the base constructor could not reach
    // this override.
    SetState();
}

void ZVKPopUpInvitationModel::SetState() {
    switch (m_state) {
    case RetrailState::InvitationAcepted:
        SetTexts("PopUp_Dudid_TitleInvitationAccepted", "PopUp_Dudid_SubtitleInvitationAccepted",
                 "PopUp_Dudid_InfoInvitationAccepted", "PopUp_Retrail_BtnTxGenial");
        m_iconState = RetrailImageState::Retrail;
        break;
    // Sets no icon, so m_iconState keeps the New it was initialised with in the base.
    case RetrailState::InvitationAceptedButFull:
        // The friend joined, but the player already holds every retry invitations can give.
        SetTexts("PopUp_Dudid_TitleInvitationAccepted", "PopUp_Retrail_SubtitleMaxRetries",
                 "PopUp_Dudid_InfoMaxRetries", "Common_Ok");
        break;
    default:
        throw std::out_of_range("ZVKPopUpInvitationModel::SetState: unhandled state " +
                                std::to_string(static_cast<int>(m_state)));
    }
}

void ZVKPopUpInvitationModel::SpecificInteract() {
    engine::Log::Message("ZVKPopUpInvitationModel");
}

} // namespace frame
