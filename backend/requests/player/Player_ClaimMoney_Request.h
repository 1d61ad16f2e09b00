#pragma once

#include "backend/dto/wallet/MoneyClaimedDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_ClaimMoney": claims the wallet's money, donating part of it. Sent by WalletGateway::ClaimMoney.
using Player_ClaimMoney_Response = RecordResponse<"money", MoneyClaimedDTO>;

class Player_ClaimMoney_Request final
    : public ZVKEventRequest<Player_ClaimMoney_Request, Player_ClaimMoney_Response, EventTimeLimit::Configured> {
public:
    Player_ClaimMoney_Request() : ZVKEventRequest("Player_ClaimMoney") {}

    Player_ClaimMoney_Request& SetDonated(float a_donated) { return Number("donated", a_donated); }
};

} // namespace backend
