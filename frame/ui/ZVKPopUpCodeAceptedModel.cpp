/*
 * Prepares the retry pop-up's model for an accepted code. The constructor picks the state from the
 * retry counts, turns the close button off and calls SetState, which chooses texts and icon.
 * SpecificInteract later branches on the same state to decide what is logged and whether analytics
 * are sent.
 */
#include "frame/ui/ZVKPopUpCodeAceptedModel.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"

namespace frame {

ZVKPopUpCodeAceptedModel::ZVKPopUpCodeAceptedModel(INavigator& a_navigator, const std::string& a_userName,
                                                   int a_maxRetries, int a_retries, bool a_invitationValidated)
    : ZVKPopUpRetryModel(a_navigator, a_userName, a_maxRetries, a_retries, a_invitationValidated) {
    // Reaching the maximum already counts as full: with a maximum of 5, having 5 retries gives
    // CodeAceptedButFull and having 4 gives CodeAcepted. SetState reads m_state, so this must come
    // before it.
    m_state = a_retries >= a_maxRetries ? RetrailState::CodeAceptedButFull : RetrailState::CodeAcepted;
    SetHaveCloseBtn(false);
    SetState();
}

void ZVKPopUpCodeAceptedModel::SetState() {
    switch (m_state) {
    case RetrailState::CodeAcepted:
        SetTexts("PopUp_Retrail_TitleCodeAccepted", "PopUp_Retrail_TitleDudidExtra", "PopUp_Retrail_InfoThanksForJoin",
                 "PopUp_Retrail_BtnTxGenial");
        m_iconState = RetrailImageState::Retrail;
        break;
    case RetrailState::CodeAceptedButFull:
        engine::Log::Error("ZVKPopUpCodeAceptedModel - SetState: the state CodeAceptedButFull has no texts");
        break;
    // The enum also holds the Info* and Invitation* states, which this constructor does not
    // choose. They throw with their number in the message, for example 2 for InfoFull.
    default:
        throw std::out_of_range("ZVKPopUpCodeAceptedModel::SetState: unhandled state " +
                                std::to_string(static_cast<int>(m_state)));
    }
}

void ZVKPopUpCodeAceptedModel::SpecificInteract() {
    if (m_state == RetrailState::CodeAceptedButFull) {
        MyAnalytics::CorazonVidas()[CorazonVidasAction::TapOkBotonMaxInvitaciones].Send(std::nullopt, 0);
        engine::Log::Message("ZVKPopUpCodeAceptedModel - TapOkBotonMaxInvitaciones");
    } else if (m_state == RetrailState::CodeAcepted) {
        engine::Log::Message("ZVKPopUpCodeAceptedModel - TapsOKBotonAceptoTuInvitacion");
    }
}

} // namespace frame
