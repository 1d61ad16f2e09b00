/*
 * Sends the chosen language as an integer and leaves the SDK's own answer time limit in force,
 * since SdkDefault makes the base constructor skip SetTimeLimitMs.
 */
#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"
#include "backend/requests/player/ZVKPlayerConfigurationLanguage.h"

namespace backend {

// "Player_UpdateLanguage": the player's language. Sent by PlayerGateway::PlayerConfiguration_UpdateLanguage.
using PlayerConfiguration_UpdateLanguage_Response = UnreadResponse;

class PlayerConfiguration_UpdateLanguage_Request final
    : public ZVKEventRequest<PlayerConfiguration_UpdateLanguage_Request, PlayerConfiguration_UpdateLanguage_Response,
                             EventTimeLimit::SdkDefault> {
public:
    PlayerConfiguration_UpdateLanguage_Request() : ZVKEventRequest("Player_UpdateLanguage") {}

    // The enumeration selects the base's template overload, which casts it to a 32-bit integer: an
    // enumerator of value 3 travels as 3. Renumbering the enumerators would therefore change what
    // is sent.
    PlayerConfiguration_UpdateLanguage_Request& SetLanguage(ZVKPlayerConfigurationLanguage a_language) {
        return Integer("language", a_language);
    }
};

} // namespace backend
