#pragma once
// Registers the device's push identifier with the backend; the answer's "registrationId" names the
// registration.
//
//   PushRegistrationRequest request;
//   request.SetString("deviceOS", "FCM").SetPushId(pushId).SetTimeLimitMs(10000);
//   sdk.Send(request, [](const BackendAnswer& a_answer) { Use(a_answer.StringField("registrationId")); }, onError);
//
// Main thread.

#include <string_view>

#include "platform/backendsdk/BackendRequest.h"

namespace platform::backendsdk {

class PushRegistrationRequest : public BackendRequestBuilder<PushRegistrationRequest> {
public:
    PushRegistrationRequest();

    PushRegistrationRequest& SetPushId(std::string_view a_pushId);
};

} // namespace platform::backendsdk
