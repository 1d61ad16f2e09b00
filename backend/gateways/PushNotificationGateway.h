#pragma once

#include <string>

#include "backend/gateways/IPushNotificationGateway.h"
#include "backend/pipeline/AbstractGateway.h"

namespace backend {

// Push registration through this gateway's pending list, with the text failure form: a time-out re-sends.
//
//   PushNotificationGateway pushes(backendContext);
//   pushes.Register(pushUserId, "FCM", [](const std::string& a_registrationId) { … }, OnFailed);
//
// Identity type; main thread.
class PushNotificationGateway final : public AbstractGateway, public IPushNotificationGateway {
public:
    explicit PushNotificationGateway(BackendContext& a_context);

    void Register(std::string a_pushId, std::string a_providerName, Success<std::string> a_success,
                  TextFailure a_failure) override;
};

} // namespace backend
