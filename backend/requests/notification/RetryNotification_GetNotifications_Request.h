#pragma once

#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Notification_GetRetryNotifications": the retry notifications the player has missed. Sent by
// NotificationGateway::GetRetriesNotifications.
using RetryNotification_GetNotifications_Response =
    ListResponse<"notifications", services::ZVKRetryInvitationCodeData, IfMissing::FallsBackWithoutScriptData>;

using RetryNotification_GetNotifications_Request =
    ZVKPlainEventRequest<"Notification_GetRetryNotifications", RetryNotification_GetNotifications_Response>;

} // namespace backend
