#pragma once

#include "backend/dto/wallet/WalletDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetWallet": the prize wallet. Sent by WalletGateway::GetMyWalletInfo.
using Player_GetWallet_Response = RecordResponse<"myWallet", WalletDTO>;

using Player_GetWallet_Request = ZVKPlainEventRequest<"Player_GetWallet", Player_GetWallet_Response>;

} // namespace backend
