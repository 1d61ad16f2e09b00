#pragma once

#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Store_GetDressedAccessories": the accessories the player's Pimbo wears. Sent by
// PlayerGateway::GetPimboCustomDress.
using House_PimboCustomDress_Response = ListResponse<"dressedAccessories", StoreItemIdentifier>;

using House_PimboCustomDress_Request =
    ZVKPlainEventRequest<"Store_GetDressedAccessories", House_PimboCustomDress_Response>;

} // namespace backend
