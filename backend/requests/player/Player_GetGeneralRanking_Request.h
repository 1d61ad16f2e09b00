#pragma once

#include <string_view>

#include "backend/dto/tapper/GeneralRankingDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetGeneralRanking": the general ranking. Sent by TapperGateway::GetGeneralRanking.
using Player_GetGeneralRanking_Response = RecordResponse<"generalRanking", GeneralRankingDTO>;

class Player_GetGeneralRanking_Request final
    : public ZVKEventRequest<Player_GetGeneralRanking_Request, Player_GetGeneralRanking_Response,
                             EventTimeLimit::Configured> {
public:
    Player_GetGeneralRanking_Request() : ZVKEventRequest("Player_GetGeneralRanking") {}

    // Defined for the protocol; no sender sets it, so the event goes out without it.
    Player_GetGeneralRanking_Request& SetTapperId(std::string_view a_tapperId) { return Text("tapperId", a_tapperId); }
};

} // namespace backend
