/*
 * Asks the backend about one PayPal account, sent as text, and reads a single bool from the
 * answer. Construction fixes the event key and the 10000 ms limit; the account comes from the
 * setter.
 */
#pragma once

#include <string_view>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "FiscalData_CheckPaypalAccountFree": whether no other player uses the PayPal account. Sent by
// FiscalDataGateWay::CheckPaypalAccountFree.
using FiscalData_CheckPaypalAccountFree_Response =
    ValueResponse<"paypalAccountFree", bool, IfMissing::FallsBackWithoutScriptData>;

class FiscalData_CheckPaypalAccountFree_Request final
    : public ZVKEventRequest<FiscalData_CheckPaypalAccountFree_Request, FiscalData_CheckPaypalAccountFree_Response,
                             EventTimeLimit::Configured> {
public:
    FiscalData_CheckPaypalAccountFree_Request() : ZVKEventRequest("FiscalData_CheckPaypalAccountFree") {}

    // Must be called before sending: the constructor adds no account, so without it the event
    // carries no paypalAccount attribute.
    FiscalData_CheckPaypalAccountFree_Request& SetPaypalAccount(std::string_view a_paypalAccount) {
        return Text("paypalAccount", a_paypalAccount);
    }
};

} // namespace backend
