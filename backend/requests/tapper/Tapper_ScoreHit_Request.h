#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_ScoreHit": one score change during a tournament game. Sent by TapperGateway::ScoreHit.
using Tapper_ScoreHit_Response = UnreadResponse;

using Tapper_ScoreHit_Request =
    ZVKPlainEventRequest<"Tapper_ScoreHit", Tapper_ScoreHit_Response, EventTimeLimit::SdkDefault>;

} // namespace backend
