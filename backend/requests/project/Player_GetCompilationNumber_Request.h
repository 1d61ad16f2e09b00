#pragma once

#include <cstdint>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Project_GetCompilationNumber": the server's compilation number. Sent by
// AuthenticationGateway::GetCompilationNumber.
using GetCompilationNumber_Response = ValueResponse<"compilationNumber", std::int32_t, IfMissing::FallsBack>;

using Player_GetCompilationNumber_Request =
    ZVKPlainEventRequest<"Project_GetCompilationNumber", GetCompilationNumber_Response, EventTimeLimit::SdkDefault>;

} // namespace backend
