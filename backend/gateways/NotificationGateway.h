#pragma once

#include <string>
#include <vector>

#include "backend/gateways/CustomEventGateway.h"
#include "backend/gateways/INotificationGateway.h"

namespace backend {

// The invitation-retry notifications through this gateway's pending list.
//
//   NotificationGateway notifications(backendContext);
//   notifications.GetRetriesNotifications([this](const std::vector<services::ZVKRetryInvitationCodeData>& a_all) {
//       for (const auto& notification : a_all) Queue(notification);
//   }, {});
//
// A failure goes through the exception form: the not-authorised event, then the mapped ZVKException; a
// time-out stays pending without a re-send of its own. Identity type; main thread.
class NotificationGateway final : public CustomEventGateway, public INotificationGateway {
public:
    explicit NotificationGateway(BackendContext& a_context);

    void GetRetriesNotifications(Success<std::vector<services::ZVKRetryInvitationCodeData>> a_success,
                                 ExceptionFailure a_failure) override;
    void NotificationRead(std::string a_notificationId, Success<> a_success, ExceptionFailure a_failure) override;

private:
    // The exception form when the caller wants to hear of failures; otherwise an error only settles the call.
    [[nodiscard]] ErrorHandler FailureFor(ExceptionFailure a_failure);
};

} // namespace backend
