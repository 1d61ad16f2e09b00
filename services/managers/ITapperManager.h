#pragma once

#include <string>

#include "backend/gateways/GatewayCallbacks.h"

namespace backend {
class FinishedParticipationDTO;
class ParticipationReport;
} // namespace backend

namespace services {

// The tournament game's road to the backend: one score change at a time, and the final report whose answer
// the after-game summary shows. Main thread.
class ITapperManager {
public:
    virtual ~ITapperManager() = default;
    ITapperManager(const ITapperManager&) = delete;
    ITapperManager& operator=(const ITapperManager&) = delete;

    // The same a_clientRequestId on every send of one game's report (ITapperGateway says why).
    virtual void SendParticipationReport(backend::ParticipationReport a_participationReport,
                                         std::string a_clientRequestId,
                                         backend::Success<backend::FinishedParticipationDTO> a_success,
                                         backend::TextFailure a_failure) = 0;
    virtual void ScoreHit(backend::TextFailure a_failure) = 0;

protected:
    ITapperManager() = default;
};

} // namespace services
