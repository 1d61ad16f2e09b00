#pragma once

#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetMoneyTransferNotification": the missed money-transfer notice, if any. Sent by
// WalletGateway::GetMoneyTransferNotification.
using Player_GetMoneyTransferNotification_Response =
    RecordResponse<"moneyTransferNotification", services::ZVKTransferMoneyEventData, IfMissing::FallsBackAndLogs>;

using Player_GetMoneyTransferNotification_Request =
    ZVKPlainEventRequest<"Player_GetMoneyTransferNotification", Player_GetMoneyTransferNotification_Response>;

} // namespace backend
