#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_Logout": ends the player's session. Sent by AuthenticationGateway::Logout.
using PlayerLogout_Response = UnreadResponse;

using Player_Logout_Request = ZVKPlainEventRequest<"Player_Logout", PlayerLogout_Response>;

} // namespace backend
