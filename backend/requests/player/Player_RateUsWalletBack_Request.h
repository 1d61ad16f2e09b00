#pragma once

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_RateUsWalletBack": whether to ask for a rating on leaving the wallet. Sent by
// PlayerGateway::RateUsWalletBack.
using Player_RateUsWalletBack_Response = ValueResponse<"show", bool, IfMissing::FallsBackWithoutScriptData>;

using Player_RateUsWalletBack_Request =
    ZVKPlainEventRequest<"Player_RateUsWalletBack", Player_RateUsWalletBack_Response>;

} // namespace backend
