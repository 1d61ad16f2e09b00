/*
 * Passes a game's score hits and participation reports on to the backend. Score hits go directly
 * to the gateway, whereas reports prefer the outbox, which is held weakly and locked at each call.
 * The two report methods differ once the outbox is gone: sending falls back to the gateway,
 * keeping only logs the loss.
 */
#include "services/managers/TapperManager.h"

#include <utility>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/gateways/ITapperGateway.h"
#include "engine/core/Log.h"
#include "services/reports/ReportOutbox.h"

namespace services {

TapperManager::TapperManager(std::shared_ptr<backend::ITapperGateway> a_gateway, std::weak_ptr<ReportOutbox> a_outbox)
    : m_gateway(std::move(a_gateway)), m_outbox(std::move(a_outbox)) {
    // Uses the member, as the parameter was emptied by the move above.
    TrackSubscribable(m_gateway);
}

void TapperManager::SendParticipationReport(backend::ParticipationReport a_participationReport,
                                            std::string a_clientRequestId,
                                            backend::Success<backend::FinishedParticipationDTO> a_success,
                                            backend::TextFailure a_failure) {
    // The return matters: the callbacks have been moved into the outbox, and falling through would
    // send the report a second time with empty ones.
    if (const std::shared_ptr<ReportOutbox> outbox = m_outbox.lock()) {
        outbox->Send(a_participationReport, a_clientRequestId, std::move(a_success), std::move(a_failure));
        return;
    }
    m_gateway->SendParticipationReport(std::move(a_participationReport), std::move(a_clientRequestId),
                                       std::move(a_success), std::move(a_failure));
}

void TapperManager::KeepParticipationReport(backend::ParticipationReport a_participationReport,
                                            std::string a_clientRequestId) {
    if (const std::shared_ptr<ReportOutbox> outbox = m_outbox.lock()) {
        outbox->Keep(a_participationReport, a_clientRequestId);
        return;
    }
    // The gateway is not tried here, since this call brings no callbacks to answer; the request id
    // in the log tells which report was lost.
    engine::Log::Warning("TapperManager: the report " + a_clientRequestId +
                         " of a game left before its report was taken has no outbox to wait in; it is lost");
}

void TapperManager::ScoreHit(backend::TextFailure a_failure) {
    m_gateway->ScoreHit(std::move(a_failure));
}

} // namespace services
