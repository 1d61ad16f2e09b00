/*
 * Fixes the request kind in each constructor and forwards the setters to the base builder,
 * returning the concrete request so that calls chain.
 */
#include "platform/backendsdk/AccountRequests.h"

namespace platform::backendsdk {

AuthenticationRequest::AuthenticationRequest() : AccountRequestBuilder(RequestKind::Authentication) {}

RegistrationRequest::RegistrationRequest() : AccountRequestBuilder(RequestKind::Registration) {}

RegistrationRequest& RegistrationRequest::SetDisplayName(std::string_view a_displayName) {
    return SetString("displayName", a_displayName);
}

ChangeUserDetailsRequest::ChangeUserDetailsRequest() : BackendRequestBuilder(RequestKind::ChangeUserDetails) {}

ChangeUserDetailsRequest& ChangeUserDetailsRequest::SetOldPassword(std::string_view a_oldPassword) {
    // Goes through the secret setter, unlike the display name, so that the password is masked in
    // printed traffic.
    return SetSecretString("oldPassword", a_oldPassword);
}

ChangeUserDetailsRequest& ChangeUserDetailsRequest::SetNewPassword(std::string_view a_newPassword) {
    return SetSecretString("newPassword", a_newPassword);
}

} // namespace platform::backendsdk
