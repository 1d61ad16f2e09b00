#pragma once

#include <cstdint>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Alert_GetAlertsCount": the number of pending alerts. Part of the protocol; nothing sends it.
using GetAlertsCount_Response = ValueResponse<"numPendingAlerts", std::int32_t, IfMissing::FallsBack>;

using GetAlertsCount_Request =
    ZVKPlainEventRequest<"Alert_GetAlertsCount", GetAlertsCount_Response, EventTimeLimit::SdkDefault>;

} // namespace backend
