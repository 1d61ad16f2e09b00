/*
 * Names one money transfer by its id and sends its notification as read, with the shared
 * UnreadResponse as its answer type.
 */
#pragma once

#include <string_view>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_MoneyTransferNotificationRead": marks a money-transfer notification read. Sent by
// WalletGateway::MoneyTransferNotificationRead.
using Player_MoneyTransferNotificationRead_Response = UnreadResponse;

class Player_MoneyTransferNotificationRead_Request final
    : public ZVKEventRequest<Player_MoneyTransferNotificationRead_Request,
                             Player_MoneyTransferNotificationRead_Response, EventTimeLimit::Configured> {
public:
    Player_MoneyTransferNotificationRead_Request() : ZVKEventRequest("Player_MoneyTransferNotificationRead") {}

    // The id goes out as text under moneyTransferId. The constructor does not supply it, so call
    // this before sending or the event names no transfer.
    Player_MoneyTransferNotificationRead_Request& SetMoneyTransferId(std::string_view a_moneyTransferId) {
        return Text("moneyTransferId", a_moneyTransferId);
    }
};

} // namespace backend
