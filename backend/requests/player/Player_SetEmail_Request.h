#pragma once

#include <string_view>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_SetEmail": sets the player's e-mail address. Sent by AuthenticationGateway::SetEmail and
// AuthenticationGateway::UpdateEmail (only the latter reads the answer).
using Player_SetEmail_Response = RecordResponse<"player", AuthenticatedPlayer>;

class Player_SetEmail_Request final
    : public ZVKEventRequest<Player_SetEmail_Request, Player_SetEmail_Response, EventTimeLimit::SdkDefault> {
public:
    Player_SetEmail_Request() : ZVKEventRequest("Player_SetEmail") {}

    Player_SetEmail_Request& SetEmail(std::string_view a_email) { return Text("email", a_email); }
};

} // namespace backend
