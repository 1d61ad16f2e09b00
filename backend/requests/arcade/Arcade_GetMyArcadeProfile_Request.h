#pragma once

#include "backend/dto/arcade/MyArcadeProfileDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Arcade_GetMyArcadeProfile": the player's arcade progress. Sent by PlayerGateway::GetMyArcadeProfile.
using Arcade_GetMyArcadeProfile_Response = RecordResponse<"myArcadeProfile", MyArcadeProfileDTO>;

using Arcade_GetMyArcadeProfile_Request =
    ZVKPlainEventRequest<"Arcade_GetMyArcadeProfile", Arcade_GetMyArcadeProfile_Response>;

} // namespace backend
