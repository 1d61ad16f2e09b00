#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_RateUsYes": the player rated the app. Sent by PlayerGateway::RateUsYes.
using Player_RateUsYes_Response = UnreadResponse;

using Player_RateUsYes_Request = ZVKPlainEventRequest<"Player_RateUsYes", Player_RateUsYes_Response>;

} // namespace backend
