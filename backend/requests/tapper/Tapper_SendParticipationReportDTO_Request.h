/*
 * Builds the event that reports a finished game with the detailed report, and ties it to an answer
 * under "finishedParticipation". The shorter report has its own event but the same answer record,
 * so a change to FinishedParticipationDTO touches both.
 */
#pragma once

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/ZVKParticipationReportDto.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_SendParticipationReportDTO": the end of a tournament game, in its detailed form. Sent by
// TapperGateway::SendParticipationReport with a ZVKParticipationReportDto.
using Tapper_ParticipationReportDTO_Response = RecordResponse<"finishedParticipation", FinishedParticipationDTO>;

class Tapper_SendParticipationReportDTO_Request final
    : public ZVKEventRequest<Tapper_SendParticipationReportDTO_Request, Tapper_ParticipationReportDTO_Response,
                             EventTimeLimit::Configured> {
public:
    Tapper_SendParticipationReportDTO_Request() : ZVKEventRequest("Tapper_SendParticipationReportDTO") {}

    // The attribute name ends in "DTO", as the event name does; the other report's names do not.
    Tapper_SendParticipationReportDTO_Request&
    SetParticipationReportDTO(const ZVKParticipationReportDto& a_participationReportDTO) {
        return Record("participationReportDTO", a_participationReportDTO);
    }
};

} // namespace backend
