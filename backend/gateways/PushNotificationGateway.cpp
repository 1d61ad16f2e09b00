/*
 * Asks the backend to register a push id for a provider and hands the caller the registration id
 * found in the answer. Register returns once the work is queued, and its outcome arrives later
 * through one of the two callbacks.
 */
#include "backend/gateways/PushNotificationGateway.h"

#include <utility>

#include "backend/pipeline/BackendContext.h"
#include "backend/requests/ZVKEventRequest.h"
#include "backend/requests/pushes/Pushes_MyPushRegistration_Request.h"
#include "platform/backendsdk/BackendAnswer.h"

namespace backend {

PushNotificationGateway::PushNotificationGateway(BackendContext& a_context) : AbstractGateway(a_context) {}

void PushNotificationGateway::Register(std::string a_pushId, std::string a_providerName, Success<std::string> a_success,
                                       TextFailure a_failure) {
    // The builder lambda owns both strings because it can run after Register has returned, and
    // again for a re-send. It reads them without moving them out, so each run yields an equal
    // request.
    Queue(
        "Pushes_MyPushRegistration_Request",
        [pushId = std::move(a_pushId), providerName = std::move(a_providerName)] {
            Pushes_MyPushRegistration_Request request;
            request.SetProviderName(providerName);
            request.SetPushId(pushId).SetTimeLimitMs(DefaultMaxResponseTimeInSeconds);
            return request;
        },
        [success = std::move(a_success)](const platform::backendsdk::BackendAnswer& a_answer) {
            // An empty success callback is accepted, and the answer is then dropped.
            if (success) success(a_answer.StringField("registrationId"));
        },
        TextForm(std::move(a_failure)));
}

} // namespace backend
