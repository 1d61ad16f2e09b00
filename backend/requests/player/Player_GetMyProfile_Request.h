#pragma once

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetMyProfile": the player's own profile summary. Sent by PlayerGateway::GetMyProfile.
using Player_GetMyProfile_Response = RecordResponse<"myProfile", MyProfileDTO>;

using Player_GetMyProfile_Request = ZVKPlainEventRequest<"Player_GetMyProfile", Player_GetMyProfile_Response>;

} // namespace backend
