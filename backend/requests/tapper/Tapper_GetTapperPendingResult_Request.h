/*
 * Builds the event that asks for the result of a finished tournament, and ties it to a
 * TapperResultDTO under "tapperResults". The response names its own rule for a missing record,
 * since there may be no result to collect.
 */
#pragma once

#include <string_view>

#include "backend/dto/tapper/TapperResultDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_GetTapperPendingResult": a finished tournament's result for the player, if any. Sent by
// TapperGateway::GetTapperPendingResult.
using Tapper_GetTapperPendingResult_Response =
    RecordResponse<"tapperResults", TapperResultDTO, IfMissing::FallsBackAndLogs>;

class Tapper_GetTapperPendingResult_Request final
    : public ZVKEventRequest<Tapper_GetTapperPendingResult_Request, Tapper_GetTapperPendingResult_Response,
                             EventTimeLimit::Configured> {
public:
    Tapper_GetTapperPendingResult_Request() : ZVKEventRequest("Tapper_GetTapperPendingResult") {}

    // The tournament is named by text, not by a number as store items are.
    Tapper_GetTapperPendingResult_Request& SetTapperId(std::string_view a_tapperId) {
        return Text("tapperId", a_tapperId);
    }
};

} // namespace backend
