#pragma once

#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_GetCurrentTapperAndNextProgrammed": the current and the next tournament, as the home shows them.
// Sent by TapperGateway::GetCurrentTapperAndNextProgrammed.
using Tapper_GetCurrentTapperAndNextProgrammed_Response = RecordResponse<"response", HomeViewDTO>;

using Tapper_GetCurrentTapperAndNextProgrammed_Request =
    ZVKPlainEventRequest<"Tapper_GetCurrentTapperAndNextProgrammed", Tapper_GetCurrentTapperAndNextProgrammed_Response>;

} // namespace backend
