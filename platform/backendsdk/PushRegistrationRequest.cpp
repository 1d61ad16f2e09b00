/*
 * Builds a push registration request whose push id is a plain string attribute.
 */
#include "platform/backendsdk/PushRegistrationRequest.h"

namespace platform::backendsdk {

PushRegistrationRequest::PushRegistrationRequest() : BackendRequestBuilder(RequestKind::PushRegistration) {}

PushRegistrationRequest& PushRegistrationRequest::SetPushId(std::string_view a_pushId) {
    // SetString returns the derived request, so further setters can be chained.
    return SetString("pushId", a_pushId);
}

} // namespace platform::backendsdk
