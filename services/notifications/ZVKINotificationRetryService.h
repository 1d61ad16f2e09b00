#pragma once

#include <string>

#include "backend/gateways/GatewayCallbacks.h"

namespace services {

// What the invitation-retry notification needs of its manager: marking its server notification read
// once the player has closed the pop-up.
//
//   m_retryService.NotificationRead(data.NotificationId(), nullptr, nullptr);   // nobody waits for the answer
//
// Either callback may be null. The notification manager implements it. Main thread only.
class ZVKINotificationRetryService {
public:
    virtual ~ZVKINotificationRetryService() = default;
    ZVKINotificationRetryService(const ZVKINotificationRetryService&) = delete;
    ZVKINotificationRetryService& operator=(const ZVKINotificationRetryService&) = delete;

    virtual void NotificationRead(std::string a_notificationId, backend::Success<> a_success,
                                  backend::ExceptionFailure a_failure) = 0;

protected:
    ZVKINotificationRetryService() = default;
};

} // namespace services
