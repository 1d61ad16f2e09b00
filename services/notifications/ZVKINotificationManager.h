#pragma once

#include "frame/subscription/ISubscribable.h"

namespace services {

// The in-app notification queue's owner: it fetches missed server notifications, registers the device
// for pushes and clears the badge.
class ZVKINotificationManager : public frame::ISubscribable {
public:
    ZVKINotificationManager(const ZVKINotificationManager&) = delete;
    ZVKINotificationManager& operator=(const ZVKINotificationManager&) = delete;

    virtual void GetNotifications() = 0;
    virtual void RegisterPushes() = 0;
    virtual void ClearBadge() = 0;

protected:
    ZVKINotificationManager() = default;
};

} // namespace services
