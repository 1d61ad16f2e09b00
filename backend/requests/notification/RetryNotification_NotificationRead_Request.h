/*
 * Names one retry notification by its text id and sends it as read, using the shared
 * UnreadResponse instead of a response type of its own.
 */
#pragma once

#include <string_view>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Notification_RetryNotificationRead": marks a retry notification read. Sent by
// NotificationGateway::NotificationRead.
using RetryNotification_NotificationRead_Response = UnreadResponse;

class RetryNotification_NotificationRead_Request final
    : public ZVKEventRequest<RetryNotification_NotificationRead_Request, RetryNotification_NotificationRead_Response,
                             EventTimeLimit::Configured> {
public:
    RetryNotification_NotificationRead_Request() : ZVKEventRequest("Notification_RetryNotificationRead") {}

    // The id is the one attribute this event adds. Construction gives it no default, so an event
    // built without this call does not say which notification was read.
    RetryNotification_NotificationRead_Request& SetNotificationId(std::string_view a_notificationId) {
        return Text("notificationId", a_notificationId);
    }
};

} // namespace backend
