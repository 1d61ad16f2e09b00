#pragma once

#include <string_view>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_SetPassword": sets the account's password, the last step of registration. Sent by
// AuthenticationGateway::ActivatePlayer.
using Player_SetPassword_Response = RecordResponse<"player", AuthenticatedPlayer>;

class Player_SetPassword_Request final
    : public ZVKEventRequest<Player_SetPassword_Request, Player_SetPassword_Response, EventTimeLimit::Configured> {
public:
    Player_SetPassword_Request() : ZVKEventRequest("Player_SetPassword") {}

    Player_SetPassword_Request& SetPassword(std::string_view a_password) { return SecretText("password", a_password); }
};

} // namespace backend
