/*
 * Builds the event that reports a finished game with a ParticipationReport. It differs from the
 * detailed form in event name, attribute name and report type, while both answers hold a
 * FinishedParticipationDTO under the same key.
 */
#pragma once

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_SendParticipationReport": the end of a tournament game. Sent by
// TapperGateway::SendParticipationReport with a ParticipationReport.
using Tapper_ParticipationReport_Response = RecordResponse<"finishedParticipation", FinishedParticipationDTO>;

class Tapper_SendParticipationReport_Request final
    : public ZVKEventRequest<Tapper_SendParticipationReport_Request, Tapper_ParticipationReport_Response,
                             EventTimeLimit::Configured> {
public:
    Tapper_SendParticipationReport_Request() : ZVKEventRequest("Tapper_SendParticipationReport") {}

    // The parameter type keeps the two forms apart: this event takes no ZVKParticipationReportDto.
    Tapper_SendParticipationReport_Request& SetParticipationReport(const ParticipationReport& a_participationReport) {
        return Record("participationReport", a_participationReport);
    }
};

} // namespace backend
