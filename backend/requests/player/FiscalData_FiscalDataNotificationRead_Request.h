/*
 * Names one fiscal-data notification by its id and sends it as read, with the shared
 * UnreadResponse as its answer type.
 */
#pragma once

#include <string_view>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_FiscalDataNotificationRead": marks a fiscal-data notification read. Sent by
// FiscalDataGateWay::FiscalDataNotificationRead.
using FiscalData_FiscalDataNotificationRead_Response = UnreadResponse;

class FiscalData_FiscalDataNotificationRead_Request final
    : public ZVKEventRequest<FiscalData_FiscalDataNotificationRead_Request,
                             FiscalData_FiscalDataNotificationRead_Response, EventTimeLimit::Configured> {
public:
    // The key starts with Player_ although the class name starts with FiscalData_. This string is
    // what identifies the event, so renaming the class leaves the protocol unchanged.
    FiscalData_FiscalDataNotificationRead_Request() : ZVKEventRequest("Player_FiscalDataNotificationRead") {}

    FiscalData_FiscalDataNotificationRead_Request& SetFiscalDataId(std::string_view a_fiscalDataId) {
        return Text("fiscalDataId", a_fiscalDataId);
    }
};

} // namespace backend
