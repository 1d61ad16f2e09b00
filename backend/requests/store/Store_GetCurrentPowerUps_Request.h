#pragma once

#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Store_GetCurrentPowerUps": the power-ups the player owns. Sent by StoreGateway::GetCurrentPowerUps.
using Store_GetCurrentPowerUps_Response = ListResponse<"powerUps", TournamentPowerUp>;

using Store_GetCurrentPowerUps_Request =
    ZVKPlainEventRequest<"Store_GetCurrentPowerUps", Store_GetCurrentPowerUps_Response>;

} // namespace backend
