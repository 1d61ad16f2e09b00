#pragma once
// The kinds of request the backend SDK sends, and their names on the wire.
//
//   RequestKindName(RequestKind::Authentication);   // "AuthenticationRequest"
//   ResponseKindName(RequestKind::Authentication);  // "AuthenticationResponse", the "kind" of its answer
//   ParseRequestKind("CustomEventRequest");         // RequestKind::CustomEvent
//
// Pure functions; any thread.

#include <optional>
#include <string_view>

namespace platform::backendsdk {

enum class RequestKind {
    CustomEvent,
    Authentication,
    Registration,
    ChangeUserDetails,
    PushRegistration,
    UploadUrl,
    UploadedFileUrl
};

[[nodiscard]] std::string_view RequestKindName(RequestKind a_kind);
[[nodiscard]] std::string_view ResponseKindName(RequestKind a_kind);
[[nodiscard]] std::optional<RequestKind> ParseRequestKind(std::string_view a_name);

} // namespace platform::backendsdk
