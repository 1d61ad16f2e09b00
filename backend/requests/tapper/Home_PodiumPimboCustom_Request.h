#pragma once

#include "backend/dto/tapper/HomePodiumDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_GetHomePodium": the home's podium. Sent by PlayerGateway::GetMyHomePodium.
using Home_PodiumPimboCustom_Response = RecordResponse<"homePodium", HomePodiumDTO>;

using Home_PodiumPimboCustom_Request = ZVKPlainEventRequest<"Tapper_GetHomePodium", Home_PodiumPimboCustom_Response>;

} // namespace backend
