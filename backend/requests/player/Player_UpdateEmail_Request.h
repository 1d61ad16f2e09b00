#pragma once

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_UpdateEmail": the player's e-mail change. Part of the protocol; nothing sends it.
using Player_UpdateEmail_Response = RecordResponse<"player", AuthenticatedPlayer>;

using Player_UpdateEmail_Request =
    ZVKPlainEventRequest<"Player_UpdateEmail", Player_UpdateEmail_Response, EventTimeLimit::SdkDefault>;

} // namespace backend
