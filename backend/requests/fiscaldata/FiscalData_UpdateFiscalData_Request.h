/*
 * Sends a whole fiscal-data record in one attribute and reads back a single status value instead
 * of the saved record.
 */
#pragma once

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "FiscalData_UpdateFiscalData": saves the player's fiscal data and answers its validation state. Sent by
// FiscalDataGateWay::UpdateData.
using FiscalData_UpdateFiscalData_Response =
    ValueResponse<"fiscalDataUpdatedOk", store::FiscalDataStatus, IfMissing::FallsBackAndLogs>;

class FiscalData_UpdateFiscalData_Request final
    : public ZVKEventRequest<FiscalData_UpdateFiscalData_Request, FiscalData_UpdateFiscalData_Response,
                             EventTimeLimit::Configured> {
public:
    FiscalData_UpdateFiscalData_Request() : ZVKEventRequest("FiscalData_UpdateFiscalData") {}

    // The record is serialised while this call runs, so fill a_fiscalData in first; later changes
    // to it do not reach this request. The attribute's fields follow the DTO's own serialisation,
    // so changing the DTO changes what is sent.
    FiscalData_UpdateFiscalData_Request& SetFiscalData(const FiscalDataDTO& a_fiscalData) {
        return Record("fiscalData", a_fiscalData);
    }
};

} // namespace backend
