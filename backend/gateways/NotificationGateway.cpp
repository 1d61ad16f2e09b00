/*
 * Queues the reading of the player's invitation-retry notifications and the marking of one as
 * read, and routes each outcome back to the caller. Both calls give the failure callback to the
 * answer handler as well as to the error handler, so either can report through it.
 */
#include "backend/gateways/NotificationGateway.h"

#include <utility>

#include "backend/requests/notification/RetryNotification_GetNotifications_Request.h"
#include "backend/requests/notification/RetryNotification_NotificationRead_Request.h"

namespace backend {

NotificationGateway::NotificationGateway(BackendContext& a_context) : CustomEventGateway(a_context) {}

void NotificationGateway::GetRetriesNotifications(Success<std::vector<services::ZVKRetryInvitationCodeData>> a_success,
                                                  ExceptionFailure a_failure) {
    // A statement of its own because it reads a_failure, which the Queue call below moves away;
    // inside one argument list the order of the two would be unspecified.
    AnswerHandler onAnswer = Answering<RetryNotification_GetNotifications_Request>(std::move(a_success), a_failure);
    Queue(
        "RetryNotification_GetNotifications_Request", [] { return RetryNotification_GetNotifications_Request(); },
        std::move(onAnswer), FailureFor(std::move(a_failure)));
}

void NotificationGateway::NotificationRead(std::string a_notificationId, Success<> a_success,
                                           ExceptionFailure a_failure) {
    AnswerHandler onAnswer = Answering<RetryNotification_NotificationRead_Request>(std::move(a_success), a_failure);
    Queue(
        "RetryNotification_NotificationRead_Request",
        [id = std::move(a_notificationId)] {
            // The captured id is const here, so it cannot be moved out and a repeated run builds
            // the same request.
            return RetryNotification_NotificationRead_Request().SetNotificationId(id);
        },
        std::move(onAnswer), FailureFor(std::move(a_failure)));
}

// An empty callback has to be caught before the wrapping, since the exception form would raise the
// not-authorised event even with nobody to call.
AbstractGateway::ErrorHandler NotificationGateway::FailureFor(ExceptionFailure a_failure) {
    if (!a_failure) return {};
    return ExceptionForm(std::move(a_failure));
}

} // namespace backend
