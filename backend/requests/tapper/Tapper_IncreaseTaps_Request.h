#pragma once

#include "backend/dto/tapper/ZVKGameplayTapperParticipationDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_IncreaseTaps": one tap during a tournament game. Part of the protocol; nothing sends it.
using Tapper_IncreaseTaps_Response = RecordResponse<"response", ZVKGameplayTapperParticipationDTO>;

using Tapper_IncreaseTaps_Request =
    ZVKPlainEventRequest<"Tapper_IncreaseTaps", Tapper_IncreaseTaps_Response, EventTimeLimit::SdkDefault>;

} // namespace backend
