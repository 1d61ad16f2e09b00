#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_RateUsLater": the player will rate the app later. Sent by PlayerGateway::RateUsLater.
using Player_RateUsLater_Response = UnreadResponse;

using Player_RateUsLater_Request = ZVKPlainEventRequest<"Player_RateUsLater", Player_RateUsLater_Response>;

} // namespace backend
