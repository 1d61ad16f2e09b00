/*
 * Builds the event that carries an edited profile to the backend, and ties it to an answer that
 * holds the player as an AuthenticatedPlayer under "player". The caller fills in the profile data
 * before the event is sent.
 */
#pragma once

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/ProfilePlayerData.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_UpdatePlayerProfile": saves the editable part of the profile. Sent by
// PlayerGateway::UpdatePlayerProfile.
using UpdatePlayerProfile_Response = RecordResponse<"player", AuthenticatedPlayer>;

class Player_UpdatePlayerProfile_Request final
    : public ZVKEventRequest<Player_UpdatePlayerProfile_Request, UpdatePlayerProfile_Response,
                             EventTimeLimit::Configured> {
public:
    Player_UpdatePlayerProfile_Request() : ZVKEventRequest("Player_UpdatePlayerProfile") {}

    // The whole record goes under one attribute, and the returned reference is the request itself,
    // so sending can follow in the same expression.
    Player_UpdatePlayerProfile_Request& SetProfilePlayerData(const ProfilePlayerData& a_profilePlayerData) {
        return Record("profilePlayerData", a_profilePlayerData);
    }
};

} // namespace backend
