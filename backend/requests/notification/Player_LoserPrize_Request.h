#pragma once

#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Notification_LoserPrizeNotification": claims the consolation prize. Sent by PlayerGateway::GetLoserPrize.
using Player_LoserPrize_Response = RecordResponse<"loserPrize", LoserPrizeNotificationDTO>;

using Player_LoserPrize_Request =
    ZVKPlainEventRequest<"Notification_LoserPrizeNotification", Player_LoserPrize_Response>;

} // namespace backend
