/*
 * Keeps the event key as an ordinary string attribute, with no second copy to hold in step.
 */
#include "platform/backendsdk/CustomEventRequest.h"

#include "platform/backendsdk/JsonText.h"

namespace platform::backendsdk {

CustomEventRequest::CustomEventRequest(std::string_view a_eventKey)
    : BackendRequestBuilder<CustomEventRequest>(RequestKind::CustomEvent) {
    SetString(s_eventKeyAttribute, a_eventKey);
}

std::string CustomEventRequest::EventKey() const {
    // Gives an empty string when the attribute is missing or not text.
    return StringMember(Attributes(), s_eventKeyAttribute);
}

} // namespace platform::backendsdk
