/*
 * Builds the event that asks the backend about one invitation code, and ties it to an answer read
 * as an InvitationCodeDTO under "invitation". The verdict on the code is the backend's.
 */
#pragma once

#include <string_view>

#include "backend/dto/player/InvitationCodeDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_ValidateInvitation": checks an invitation code. Sent by PlayerGateway::ValidateInvitation.
using Player_ValidateInvitation_Response = RecordResponse<"invitation", InvitationCodeDTO>;

class Player_ValidateInvitation_Request final
    : public ZVKEventRequest<Player_ValidateInvitation_Request, Player_ValidateInvitation_Response,
                             EventTimeLimit::Configured> {
public:
    Player_ValidateInvitation_Request() : ZVKEventRequest("Player_ValidateInvitation") {}

    // Nothing is trimmed or tested here, so an empty code is handed on to Text like any other.
    Player_ValidateInvitation_Request& SetInvitationCode(std::string_view a_invitationCode) {
        return Text("invitationCode", a_invitationCode);
    }
};

} // namespace backend
