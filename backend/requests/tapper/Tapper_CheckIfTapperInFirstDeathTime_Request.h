#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_CheckIfTapperInFirstDeathTime": whether the tournament is in its first dead time. Sent by
// TapperGateway::CheckIfTapperInFirstDeathTime.
using Tapper_CheckIfTapperInFirstDeathTime_Response =
    ValueResponse<"tapperInFirstDeathTime", bool, IfMissing::FallsBackWithoutScriptData>;

using Tapper_CheckIfTapperInFirstDeathTime_Request =
    ZVKPlainEventRequest<"Tapper_CheckIfTapperInFirstDeathTime", Tapper_CheckIfTapperInFirstDeathTime_Response,
                         EventTimeLimit::SdkDefault>;

} // namespace backend
