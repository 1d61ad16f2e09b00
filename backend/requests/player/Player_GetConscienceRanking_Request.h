#pragma once

#include "backend/dto/tapper/ConscienceRankingDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetConscienceRanking": the donation ranking. Sent by TapperGateway::GetConscienceRanking.
using Player_GetConscienceRanking_Response = RecordResponse<"conscienceRanking", ConscienceRankingDTO>;

using Player_GetConscienceRanking_Request =
    ZVKPlainEventRequest<"Player_GetConscienceRanking", Player_GetConscienceRanking_Response>;

} // namespace backend
