#pragma once

#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Notification_GetLoserPrizeNotification": the pending consolation-prize notification, if any. Sent by
// PlayerGateway::GetLoserPrizeNotification.
using Notification_GetLoserPrizeNotification_Response =
    RecordResponse<"notification", LoserPrizeNotificationDTO, IfMissing::FallsBack>;

using Notification_GetLoserPrizeNotification_Request =
    ZVKPlainEventRequest<"Notification_GetLoserPrizeNotification", Notification_GetLoserPrizeNotification_Response>;

} // namespace backend
