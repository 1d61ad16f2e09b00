#pragma once

#include <string>
#include <vector>

#include "backend/gateways/GatewayCallbacks.h"

namespace services {
class ZVKRetryInvitationCodeData;
}

namespace backend {

// The invitation-retry notifications the backend keeps for the player: fetching them and marking one read.
// Failures get the mapped ZVKException; a call without a failure callback is only finished by an error, with
// no not-authorised event either. Main thread.
class INotificationGateway {
public:
    virtual ~INotificationGateway() = default;
    INotificationGateway(const INotificationGateway&) = delete;
    INotificationGateway& operator=(const INotificationGateway&) = delete;

    // An answer without script data gives no notifications.
    virtual void GetRetriesNotifications(Success<std::vector<services::ZVKRetryInvitationCodeData>> a_success,
                                         ExceptionFailure a_failure) = 0;
    virtual void NotificationRead(std::string a_notificationId, Success<> a_success, ExceptionFailure a_failure) = 0;

protected:
    INotificationGateway() = default;
};

} // namespace backend
