#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_SetIsUpToDateTermsOfServiceToTrue": the player accepted the current terms. Sent by
// AuthenticationGateway::SetIsUpToDateTermsOfServiceToTrue.
// No sender reads this answer; a reader takes it as done without looking.
class Player_SetIsUpToDateTermsOfServiceToTrue_Response : public UnreadResponse {
public:
    using UnreadResponse::UnreadResponse;

    [[nodiscard]] bool Deserialize() const { return true; }
};

using Player_SetIsUpToDateTermsOfServiceToTrue_Request =
    ZVKPlainEventRequest<"Player_SetIsUpToDateTermsOfServiceToTrue", Player_SetIsUpToDateTermsOfServiceToTrue_Response,
                         EventTimeLimit::SdkDefault>;

} // namespace backend
