/*
 * Sends the wallet operations through the inherited queue, each with a label, a request builder
 * and the caller's callbacks. All of them report errors in the text form. Nothing is cached here:
 * a balance, a history page or a notification reaches the caller only through its success
 * callback.
 */
#include "backend/gateways/WalletGateway.h"

#include <utility>

#include "backend/requests/player/Player_ClaimMoney_Request.h"
#include "backend/requests/player/Player_GetMoneyTransferNotification_Request.h"
#include "backend/requests/player/Player_GetMyWalletTransactionsHistory_Request.h"
#include "backend/requests/player/Player_GetWallet_Request.h"
#include "backend/requests/player/Player_GetWebClaimMoney_Request.h"
#include "backend/requests/player/Player_MoneyTransferNotificationRead_Request.h"

namespace backend {

// Only the base needs the context; the wallet gateway has no fields to set.
WalletGateway::WalletGateway(BackendContext& a_context) : CustomEventGateway(a_context) {}

void WalletGateway::GetMyWalletInfo(Success<WalletDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_GetWallet_Request", [] { return Player_GetWallet_Request(); }, std::move(a_success),
        std::move(a_failure));
}

// The page number is captured by value and sent as given, with no shift: asking for 3 sets page 3.
// Each call fetches one page, and joining pages is left to the caller.
void WalletGateway::GetMyWalletTransactionsHistory(std::int32_t a_page, Success<WalletTransactionsHistoryDTO> a_success,
                                                   TextFailure a_failure) {
    QueueTextForm(
        "Player_GetMyWalletTransactionsHistory_Request",
        [a_page] { return Player_GetMyWalletTransactionsHistory_Request().SetPage(a_page); }, std::move(a_success),
        std::move(a_failure));
}

// The answer is a bare float rather than a record. The guid moves into the builder, which can then
// outlive this call.
void WalletGateway::GetWebClaimMoney(std::string a_guid, Success<float> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_GetWebClaimMoney_Request",
        [guid = std::move(a_guid)] { return Player_GetWebClaimMoney_Request().SetGuid(guid); }, std::move(a_success),
        std::move(a_failure));
}

// With a_donate 2.5 each build sets 2.5 as the donated amount. The client request id goes to the
// queue, not into the request.
void WalletGateway::ClaimMoney(float a_donate, std::string a_clientRequestId, Success<MoneyClaimedDTO> a_success,
                               TextFailure a_failure) {
    QueueTextForm(
        "Player_ClaimMoney_Request", [a_donate] { return Player_ClaimMoney_Request().SetDonated(a_donate); },
        std::move(a_success), std::move(a_failure), std::move(a_clientRequestId));
}

// Success<> has no value: the callback only tells that the notice was accepted.
void WalletGateway::MoneyTransferNotificationRead(std::string a_id, Success<> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_MoneyTransferNotificationRead_Request",
        [id = std::move(a_id)] { return Player_MoneyTransferNotificationRead_Request().SetMoneyTransferId(id); },
        std::move(a_success), std::move(a_failure));
}

// An empty optional in the success callback means that there is no notification to show; it is not
// an error.
void WalletGateway::GetMoneyTransferNotification(Success<std::optional<services::ZVKTransferMoneyEventData>> a_success,
                                                 TextFailure a_failure) {
    QueueTextForm(
        "Player_GetMoneyTransferNotification_Request", [] { return Player_GetMoneyTransferNotification_Request(); },
        std::move(a_success), std::move(a_failure));
}

} // namespace backend
