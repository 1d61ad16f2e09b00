#include "services/managers/TapperManager.h"

#include <utility>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/gateways/ITapperGateway.h"

namespace services {

TapperManager::TapperManager(std::shared_ptr<backend::ITapperGateway> a_gateway) : m_gateway(std::move(a_gateway)) {
    TrackSubscribable(m_gateway);
}

void TapperManager::SendParticipationReport(backend::ParticipationReport a_participationReport,
                                            std::string a_clientRequestId,
                                            backend::Success<backend::FinishedParticipationDTO> a_success,
                                            backend::TextFailure a_failure) {
    m_gateway->SendParticipationReport(std::move(a_participationReport), std::move(a_clientRequestId),
                                       std::move(a_success), std::move(a_failure));
}

void TapperManager::ScoreHit(backend::TextFailure a_failure) {
    m_gateway->ScoreHit(std::move(a_failure));
}

} // namespace services
