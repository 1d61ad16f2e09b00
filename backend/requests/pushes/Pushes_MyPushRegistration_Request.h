#pragma once

#include <string_view>

#include "platform/backendsdk/PushRegistrationRequest.h"

namespace backend {

// The backend's push registration with the push provider's name beside the push identifier. Sent by
// PushNotificationGateway::Register; the answer's "registrationId" names the registration.
class Pushes_MyPushRegistration_Request final : public platform::backendsdk::PushRegistrationRequest {
public:
    // The provider's name as the attribute "deviceOS": "FCM" on Android, "IOS" on iPhone.
    Pushes_MyPushRegistration_Request& SetProviderName(std::string_view a_name) {
        SetString("deviceOS", a_name);
        return *this;
    }
};

} // namespace backend
