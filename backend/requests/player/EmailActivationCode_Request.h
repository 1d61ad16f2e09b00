#pragma once

#include <string_view>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_ReceiveEmailActivationCode": the e-mail activation code. Part of the protocol; nothing sends it.
using EmailActivationCode_Response = UnreadResponse;

class EmailActivationCode_Request final
    : public ZVKEventRequest<EmailActivationCode_Request, EmailActivationCode_Response, EventTimeLimit::SdkDefault> {
public:
    EmailActivationCode_Request() : ZVKEventRequest("Player_ReceiveEmailActivationCode") {}

    EmailActivationCode_Request& SetEmailActivationCode(std::string_view a_emailActivationCode) {
        return Text("emailActivationCode", a_emailActivationCode);
    }
};

} // namespace backend
