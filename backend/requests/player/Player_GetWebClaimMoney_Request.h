#pragma once

#include <string_view>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetWebClaimMoney": the money of a claim made on the web. Sent by WalletGateway::GetWebClaimMoney.
using Player_GetWebClaimMoney_Response = ValueResponse<"webClaimMoney", float>;

class Player_GetWebClaimMoney_Request final
    : public ZVKEventRequest<Player_GetWebClaimMoney_Request, Player_GetWebClaimMoney_Response,
                             EventTimeLimit::Configured> {
public:
    Player_GetWebClaimMoney_Request() : ZVKEventRequest("Player_GetWebClaimMoney") {}

    Player_GetWebClaimMoney_Request& SetGuid(std::string_view a_guid) { return Text("guid", a_guid); }
};

} // namespace backend
