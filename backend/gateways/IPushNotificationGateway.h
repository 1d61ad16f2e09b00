#pragma once

#include <string>

#include "backend/gateways/GatewayCallbacks.h"

namespace backend {

// Registers the device's push identifier with the backend. The success gets the registration id of the
// answer, the failure the errors text. Main thread.
class IPushNotificationGateway {
public:
    virtual ~IPushNotificationGateway() = default;
    IPushNotificationGateway(const IPushNotificationGateway&) = delete;
    IPushNotificationGateway& operator=(const IPushNotificationGateway&) = delete;

    // a_providerName is "FCM" on Android and "IOS" on iPhone.
    virtual void Register(std::string a_pushId, std::string a_providerName, Success<std::string> a_success,
                          TextFailure a_failure) = 0;

protected:
    IPushNotificationGateway() = default;
};

} // namespace backend
