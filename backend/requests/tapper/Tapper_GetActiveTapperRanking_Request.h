#pragma once

#include <string_view>

#include "backend/dto/tapper/RankingDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_GetActiveTapperRanking": the running tournament's ranking. Sent by
// TapperGateway::GetActiveTapperRanking.
using Tapper_GetActiveTapperRanking_Response = RecordResponse<"ranking", RankingDTO>;

class Tapper_GetActiveTapperRanking_Request final
    : public ZVKEventRequest<Tapper_GetActiveTapperRanking_Request, Tapper_GetActiveTapperRanking_Response,
                             EventTimeLimit::Configured> {
public:
    Tapper_GetActiveTapperRanking_Request() : ZVKEventRequest("Tapper_GetActiveTapperRanking") {}

    // Defined for the protocol; no sender sets it, so the event goes out without it.
    Tapper_GetActiveTapperRanking_Request& SetTapperId(std::string_view a_tapperId) {
        return Text("tapperId", a_tapperId);
    }
};

} // namespace backend
