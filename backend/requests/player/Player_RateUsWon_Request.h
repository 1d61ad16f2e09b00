#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_RateUsWon": whether to ask for a rating after a win. Sent by PlayerGateway::RateUsWon.
using Player_RateUsWon_Response = ValueResponse<"show", bool, IfMissing::FallsBackWithoutScriptData>;

using Player_RateUsWon_Request = ZVKPlainEventRequest<"Player_RateUsWon", Player_RateUsWon_Response>;

} // namespace backend
