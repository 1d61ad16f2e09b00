#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_RemoveAccount": removes the player's account. Sent by PlayerGateway::RemoveAccount.
using Player_RemoveAccount_Response = UnreadResponse;

using Player_RemoveAccount_Request = ZVKPlainEventRequest<"Player_RemoveAccount", Player_RemoveAccount_Response>;

} // namespace backend
