#pragma once

#include <cstdint>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_UpdatePushNotificationsEnabled": flips the player's push setting and answers the new one. Sent by
// PlayerGateway::UpdatePlayerPushNotificationsEnabled.
using UpdatePlayerPushNotificationsEnabled_Response = ValueResponse<"isEnabled", bool, IfMissing::FallsBack>;

class Player_UpdatePlayerPushNotificationsEnabled_Request final
    : public ZVKEventRequest<Player_UpdatePlayerPushNotificationsEnabled_Request,
                             UpdatePlayerPushNotificationsEnabled_Response, EventTimeLimit::Configured> {
public:
    Player_UpdatePlayerPushNotificationsEnabled_Request() : ZVKEventRequest("Player_UpdatePushNotificationsEnabled") {}

    // Defined for the protocol; no sender sets it, so the event goes out without it.
    Player_UpdatePlayerPushNotificationsEnabled_Request& SetIsEnabled(std::int32_t a_isEnabled) {
        return Integer("isEnabled", a_isEnabled);
    }
};

} // namespace backend
