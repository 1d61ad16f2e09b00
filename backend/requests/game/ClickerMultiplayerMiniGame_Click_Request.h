#pragma once

#include "backend/dto/tapper/ClickerDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Game_Clicker_IncreaseClicks": one click of the multiplayer clicker. Part of the protocol; nothing sends
// it.
using ClickerMultiplayerMiniGame_Click_Response = RecordResponse<"clicker", ClickerDTO>;

using ClickerMultiplayerMiniGame_Click_Request =
    ZVKPlainEventRequest<"Game_Clicker_IncreaseClicks", ClickerMultiplayerMiniGame_Click_Response,
                         EventTimeLimit::SdkDefault>;

} // namespace backend
