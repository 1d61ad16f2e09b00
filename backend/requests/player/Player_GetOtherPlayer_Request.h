/*
 * Looks up another player by a text id and reads the answer into an OtherPlayer record.
 */
#pragma once

#include <string_view>

#include "backend/dto/player/OtherPlayer.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetOtherPlayer": another player's public profile. Sent by AuthenticationGateway::GetOtherPlayer.
using Player_GetOtherPlayer_Response = RecordResponse<"otherPlayer", OtherPlayer>;

// With SdkDefault the base constructor sets no time limit, so the 10000 ms used by Configured
// requests does not apply here.
class Player_GetOtherPlayer_Request final
    : public ZVKEventRequest<Player_GetOtherPlayer_Request, Player_GetOtherPlayer_Response,
                             EventTimeLimit::SdkDefault> {
public:
    Player_GetOtherPlayer_Request() : ZVKEventRequest("Player_GetOtherPlayer") {}

    Player_GetOtherPlayer_Request& SetOtherPlayerId(std::string_view a_otherPlayerId) {
        return Text("otherPlayerId", a_otherPlayerId);
    }
};

} // namespace backend
