#pragma once

#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetFiscalDataNotification": the missed fiscal-data validation notice, if any. Sent by
// FiscalDataGateWay::GetFiscalDataNotification.
using FiscalData_GetFiscalDataNotification_Response =
    RecordResponse<"fiscalDataNotification", services::ZVKFiscalDataValidationEventData, IfMissing::FallsBackAndLogs>;

using FiscalData_GetFiscalDataNotification_Request =
    ZVKPlainEventRequest<"Player_GetFiscalDataNotification", FiscalData_GetFiscalDataNotification_Response>;

} // namespace backend
