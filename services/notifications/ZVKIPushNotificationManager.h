#pragma once

namespace services {

// The push-notification service: started once at start-up with the environment's application identifier.
class ZVKIPushNotificationManager {
public:
    virtual ~ZVKIPushNotificationManager() = default;
    ZVKIPushNotificationManager(const ZVKIPushNotificationManager&) = delete;
    ZVKIPushNotificationManager& operator=(const ZVKIPushNotificationManager&) = delete;

    virtual void InitializePushes() = 0;

protected:
    ZVKIPushNotificationManager() = default;
};

} // namespace services
