#pragma once

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_UpdateTutorialState": the player's tutorial progress. Part of the protocol; nothing sends it.
using PlayerConfiguration_UpdateTutorialState_Response = RecordResponse<"player", AuthenticatedPlayer>;

using PlayerConfiguration_UpdateTutorialState_Request =
    ZVKPlainEventRequest<"Player_UpdateTutorialState", PlayerConfiguration_UpdateTutorialState_Response,
                         EventTimeLimit::SdkDefault>;

} // namespace backend
