#pragma once

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "FiscalData_GetFiscalData": the player's fiscal data. Sent by FiscalDataGateWay::GetData.
using FiscalData_GetFiscalData_Response = RecordResponse<"myFiscalData", FiscalDataDTO>;

using FiscalData_GetFiscalData_Request =
    ZVKPlainEventRequest<"FiscalData_GetFiscalData", FiscalData_GetFiscalData_Response>;

} // namespace backend
