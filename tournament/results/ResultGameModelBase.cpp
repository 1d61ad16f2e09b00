/*
 * Fetches a player's tournament result once and steers the player onward from it. GetResult leads
 * to OnResult, which publishes the result through m_dto or goes home, or to OnResultFailed, which
 * raises m_resultFailed. The play-again and claim buttons pass through AskRateOrGoOn, which holds
 * the chosen step as a member pointer until it is known whether to ask for a rating.
 */
#include "tournament/results/ResultGameModelBase.h"

#include <optional>
#include <string_view>
#include <utility>

#include "backend/errors/ZVKErrorDictionary.h"
#include "backend/gateways/ITapperGateway.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "services/managers/IPlayerManager.h"

namespace tournament {

// The gateway and the player manager must not be null: both are dereferenced later without a
// check.
ResultGameModelBase::ResultGameModelBase(std::string a_tapperId, std::string_view a_logPrefix,
                                         frame::INavigator& a_navigator,
                                         std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                                         std::unique_ptr<services::IPlayerManager> a_playerManager)
    : ZVKViewModelBase(a_navigator), m_tapperId(std::move(a_tapperId)), m_logPrefix(a_logPrefix),
      m_tapperGateway(std::move(a_tapperGateway)), m_playerManager(std::move(a_playerManager)) {}

// Defined here because the header only forward-declares IPlayerManager, and destroying the
// unique_ptr needs the complete type.
ResultGameModelBase::~ResultGameModelBase() = default;

void ResultGameModelBase::LogError(std::string_view a_what, std::string_view a_error) const {
    engine::Log::Error(m_logPrefix + std::string(a_what) + ": " + std::string(a_error));
}

void ResultGameModelBase::GetResult() {
    // The flag is set before the request goes out and is never cleared, so a failed request cannot
    // be repeated through this model either.
    if (m_pendingResultSend) return;
    m_pendingResultSend = true;
    // Both callbacks capture a raw this, so they rely on the lifetime binding to be dropped once
    // the model is gone.
    m_tapperGateway->GetTapperPendingResult(
        m_tapperId,
        engine::BindToLifetime(GetLifetime(),
                               [this](const std::optional<backend::TapperResultDTO>& a_result) { OnResult(a_result); }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) { OnResultFailed(a_error); }));
}

void ResultGameModelBase::OnResult(const std::optional<backend::TapperResultDTO>& a_result) {
    // The screen is opened for a player who did not take part too: there is nothing to show them here.
    if (!a_result) {
        engine::Log::Message(m_logPrefix + "no pending result of " + m_tapperId + "; going home");
        Navigator().Home(HOME_ORIGIN);
        // m_dto and m_resultFailed stay as they were, so no failure is signalled for a player
        // without a result.
        return;
    }
    m_dto.SetValue(*a_result);
}

void ResultGameModelBase::OnResultFailed(const std::string& a_error) {
    // A time-out is sent again by the gateway, with its id; its answer is still to come.
    if (backend::ZVKErrorDictionary::IsTimeOut(std::string_view(a_error))) {
        engine::Log::Message(m_logPrefix + "the result of " + m_tapperId + " timed out and is asked again: " + a_error);
        return;
    }
    LogError("the result of " + m_tapperId + " could not be fetched", a_error);
    m_resultFailed.SetValue(true);
}

void ResultGameModelBase::OnClickedPlayAgain() {
    AskRateOrGoOn(&ResultGameModelBase::PlayAgain);
}

void ResultGameModelBase::OnClickedClaim() {
    AskRateOrGoOn(&ResultGameModelBase::Claim);
}

void ResultGameModelBase::OnClickedPlayAgainChestAchieved() {
    PlayAgain();
}

void ResultGameModelBase::OnClickedBack() {
    CallLoserNotificationRead();
    Navigator().Home(HOME_ORIGIN);
}

void ResultGameModelBase::CallLoserNotificationRead() {
    m_playerManager->LoserPrizeNotificationRead(nullptr, nullptr);
}

void ResultGameModelBase::AskRateOrGoOn(void (ResultGameModelBase::*a_goOn)()) {
    // Until a result has arrived, this tests the default-constructed DTO.
    if (!AsksRateQuestion(m_dto.Value())) {
        (this->*a_goOn)();
        return;
    }
    m_playerManager->RateUsWon(
        engine::BindToLifetime(GetLifetime(),
                               [this, a_goOn](const bool& a_show) {
                                   if (!a_show) {
                                       (this->*a_goOn)();
                                       return;
                                   }
                                   // On a yes the chosen step is not run from here: the model
                                   // raises the flag, and going on is left to whoever reacts to
                                   // it.
                                   m_showRateApp.SetValue(true);
                                   frame::MyAnalytics::Torneo()[frame::TorneoAction::VistaPantallaValoraApp].Send();
                               }),
        // Without an answer the player is not left on dead buttons.
        engine::BindToLifetime(GetLifetime(), [this, a_goOn](const std::string& a_error) {
            LogError("the rate question failed", a_error);
            (this->*a_goOn)();
        }));
}

void ResultGameModelBase::PlayAgain() {
    // Sent for winners as well; HasWon below only picks the analytics event, and both cases go on
    // to the same intro.
    CallLoserNotificationRead();
    if (m_dto.Value().HasWon())
        frame::MyAnalytics::ResultWinner()[frame::ResultWinnerAction::TapVolveraJugarPantGanador].Send();
    else
        frame::MyAnalytics::ResultLoser()[frame::ResultLoserAction::TapVolveraJugarPantNoGanador].Send();
    Navigator().TournamentIntro(frame::NavigateFrom::Undefined, 0.0f);
}

void ResultGameModelBase::Claim() {
    frame::MyAnalytics::ResultWinner()[frame::ResultWinnerAction::TapDameMoneyPantGanador].Send();
    Navigator().Wallet(frame::NavigateFrom::Home);
}

} // namespace tournament
