#pragma once

#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_GetPimboInfoAttackAndDefense": the player's attack and defence set-up. Sent by
// TapperGateway::GetPimboInfoAttackAndDefense.
using Tapper_GetPimboInfoAttackAndDefense_Response =
    RecordResponse<"pimboInfoAttackAndDefense", PimboInfoAttackDefenseDTO>;

using Tapper_GetPimboInfoAttackAndDefense_Request =
    ZVKPlainEventRequest<"Tapper_GetPimboInfoAttackAndDefense", Tapper_GetPimboInfoAttackAndDefense_Response,
                         EventTimeLimit::SdkDefault>;

} // namespace backend
