#pragma once

#include <string_view>

#include "backend/dto/tapper/RankingDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_GetLastTapperRanking": the last tournament's ranking. Sent by TapperGateway::GetLastTapperRanking.
using Tapper_GetLastTapperRanking_Response = RecordResponse<"ranking", RankingDTO>;

class Tapper_GetLastTapperRanking_Request final
    : public ZVKEventRequest<Tapper_GetLastTapperRanking_Request, Tapper_GetLastTapperRanking_Response,
                             EventTimeLimit::Configured> {
public:
    Tapper_GetLastTapperRanking_Request() : ZVKEventRequest("Tapper_GetLastTapperRanking") {}

    // Defined for the protocol; no sender sets it, so the event goes out without it.
    Tapper_GetLastTapperRanking_Request& SetTapperId(std::string_view a_tapperId) {
        return Text("tapperId", a_tapperId);
    }
};

} // namespace backend
