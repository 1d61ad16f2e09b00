#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Notification_LoserPrizeNotificationRead": marks the consolation-prize notification read. Sent by
// PlayerGateway::LoserPrizeNotificationRead.
using Player_LoserPrizeRead_Response = UnreadResponse;

using Player_LoserPrizeRead_Request =
    ZVKPlainEventRequest<"Notification_LoserPrizeNotificationRead", Player_LoserPrizeRead_Response>;

} // namespace backend
