/*
 * Ties a match to the tournament backend: Start turns score notifications into hits,
 * SendParticipationReport sends the outcome, and EndGame hands it to the navigator. Sending and
 * keeping a report both go through PrepareReport, so whichever runs first fixes the report and its
 * request id for the other. The first successful answer sets m_delivered, after which no callback
 * reaches the caller and KeepUnsentReport stores nothing.
 */
#include "tapgame/games/TournamentGameManager.h"

#include <utility>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/pipeline/BackendContext.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/Listener.h"
#include "services/managers/ITapperManager.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {

TournamentGameManager::TournamentGameManager(std::string a_opponentUserName)
    : m_pimboOpponentName(std::move(a_opponentUserName)) {}

TournamentGameManager::~TournamentGameManager() {
    // The listener is bound to this object, so the subscription must end with it; the pointer is
    // null if Start never ran.
    if (m_scoreSubscription) m_scoreSubscription->Dispose();
}

void TournamentGameManager::Start(MainGameModel& a_model) {
    // Stored before subscribing, because OnScore dereferences it at each notification.
    m_model = &a_model;
    m_scoreSubscription = a_model.Score().Subscribe(frame::Listener<int>::Bind<&TournamentGameManager::OnScore>(*this));
}

// A rise and a fall alike, and an assignment of the same value: the server counts the hits, not the score.
void TournamentGameManager::OnScore(const int& /*a_score*/) {
    services::ITapperManager* tapper = m_model->TapperManager();
    if (tapper == nullptr) return;
    tapper->ScoreHit([](const std::string& a_errors) { engine::Log::Error(a_errors); });
}

void TournamentGameManager::SendParticipationReport(MainGameModel& a_model, OnResult a_onComplete,
                                                    OnFailure a_onFailure) {
    services::ITapperManager* tapper = a_model.TapperManager();
    if (tapper == nullptr) {
        if (a_onFailure) a_onFailure("TournamentGameManager: the game has no tournament manager to report to");
        return;
    }
    PrepareReport(a_model);
    tapper->SendParticipationReport(
        *m_report, m_clientRequestId,
        engine::BindToLifetime(
            m_lifetime,
            [this, onComplete = std::move(a_onComplete)](const backend::FinishedParticipationDTO& a_result) {
                // A retry can leave two requests under way; the flag lets only the first success
                // run its callback.
                if (m_delivered) return;
                m_delivered = true;
                if (onComplete) onComplete(a_result);
            }),
        engine::BindToLifetime(m_lifetime, [this, onFailure = std::move(a_onFailure)](const std::string& a_errors) {
            engine::Log::Error(a_errors);
            // A failure is logged even after delivery, but the caller hears of it only while no
            // result has been delivered.
            if (!m_delivered && onFailure) onFailure(a_errors);
        }));
}

void TournamentGameManager::KeepUnsentReport(MainGameModel& a_model) {
    services::ITapperManager* tapper = a_model.TapperManager();
    if (tapper == nullptr || m_delivered) return;
    PrepareReport(a_model);
    tapper->KeepParticipationReport(*m_report, m_clientRequestId);
}

void TournamentGameManager::PrepareReport(MainGameModel& a_model) {
    if (m_report) return;
    // The score is frozen here: 12 at the first call stays 12 in the report, even if the model
    // later says 15.
    m_report.emplace(a_model.Score().Value(), m_pimboOpponentName, engine::Device::UniqueIdentifier());
    m_clientRequestId = backend::BackendContext::NewClientRequestId();
}

void TournamentGameManager::EndGame(MainGameModel& a_model) {
    // The result is read from the model, and nothing in this class puts it there, so it has to be
    // set before this call.
    a_model.Navigator().FinishedParticipation(a_model.FinishedDTO().Value(), a_model.Score().Value());
}

} // namespace tapgame
