/*
 * Requests the wallet's history one page at a time and reads each answer into a history record.
 * Every further page takes a new request with its own page number.
 */
#pragma once

#include <cstdint>

#include "backend/dto/wallet/WalletTransaction.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_GetMyWalletTransactionsHistory": one page of the wallet's history. Sent by
// WalletGateway::GetMyWalletTransactionsHistory.
using Player_GetMyWalletTransactionsHistory_Response =
    RecordResponse<"myWalletTransactionsHistory", WalletTransactionsHistoryDTO>;

class Player_GetMyWalletTransactionsHistory_Request final
    : public ZVKEventRequest<Player_GetMyWalletTransactionsHistory_Request,
                             Player_GetMyWalletTransactionsHistory_Response, EventTimeLimit::Configured> {
public:
    Player_GetMyWalletTransactionsHistory_Request() : ZVKEventRequest("Player_GetMyWalletTransactionsHistory") {}

    // The number goes out exactly as given, with no range check or offset applied here, so the
    // caller has to count pages the way the backend does.
    Player_GetMyWalletTransactionsHistory_Request& SetPage(std::int32_t a_page) { return Integer("page", a_page); }
};

} // namespace backend
