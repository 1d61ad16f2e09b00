/*
 * Maps request kinds to their wire names and back. One switch holds both names of a kind; the two
 * name functions each pick one, and parsing compares the text with the request name of every kind
 * in s_allKinds. A new kind therefore needs both a case in the switch and an entry in the array.
 */
#include "platform/backendsdk/RequestKind.h"

#include <array>

namespace platform::backendsdk {
namespace {

struct KindNames {
    // Views of string literals, so they stay valid after this struct is gone.
    std::string_view m_request;
    std::string_view m_response;
};

KindNames NamesOf(RequestKind a_kind) {
    // A switch without default, so that a new kind without names fails to compile under -Werror.
    switch (a_kind) {
    case RequestKind::CustomEvent:
        return {"CustomEventRequest", "CustomEventResponse"};
    case RequestKind::Authentication:
        return {"AuthenticationRequest", "AuthenticationResponse"};
    case RequestKind::Registration:
        return {"RegistrationRequest", "RegistrationResponse"};
    case RequestKind::ChangeUserDetails:
        return {"ChangeUserDetailsRequest", "ChangeUserDetailsResponse"};
    case RequestKind::PushRegistration:
        return {"PushRegistrationRequest", "PushRegistrationResponse"};
    case RequestKind::UploadUrl:
        return {"UploadUrlRequest", "UploadUrlResponse"};
    case RequestKind::UploadedFileUrl:
        return {"UploadedFileUrlRequest", "UploadedFileUrlResponse"};
    }
    // Reached only by a value that is no enumerator, such as a cast integer.
    return {"UnknownRequest", "UnknownResponse"};
}

// The array's size is deduced, so a kind left out here still compiles, but its name then parses to
// nullopt.
constexpr std::array s_allKinds{RequestKind::CustomEvent,      RequestKind::Authentication,
                                RequestKind::Registration,     RequestKind::ChangeUserDetails,
                                RequestKind::PushRegistration, RequestKind::UploadUrl,
                                RequestKind::UploadedFileUrl};

} // namespace

std::string_view RequestKindName(RequestKind a_kind) {
    return NamesOf(a_kind).m_request;
}

std::string_view ResponseKindName(RequestKind a_kind) {
    return NamesOf(a_kind).m_response;
}

// The match is exact and covers request names only: "CustomEventResponse" and "UnknownRequest"
// both give nullopt.
std::optional<RequestKind> ParseRequestKind(std::string_view a_name) {
    for (const RequestKind kind : s_allKinds)
        if (RequestKindName(kind) == a_name) return kind;
    return std::nullopt;
}

} // namespace platform::backendsdk
