#pragma once

#include "backend/dto/store/BuyLivesDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetBuyLivesInfo": the lives packs on offer. Sent by PlayerGateway::GetBuyLivesInfo.
using Player_GetBuyLivesInfo_Response = RecordResponse<"buyLivesInfo", BuyLivesDTO>;

using Player_GetBuyLivesInfo_Request = ZVKPlainEventRequest<"Player_GetBuyLivesInfo", Player_GetBuyLivesInfo_Response>;

} // namespace backend
