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
    // A game left before the backend took its report (the session ended under it): the report waits, with
    // its id, for the player's next sign-in.
    virtual void KeepParticipationReport(backend::ParticipationReport a_participationReport,
                                         std::string a_clientRequestId) = 0;
    virtual void ScoreHit(backend::TextFailure a_failure) = 0;

protected:
    ITapperManager() = default;
};

} // namespace services
