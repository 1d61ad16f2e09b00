#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/gateways/CustomEventGateway.h"
#include "backend/gateways/IWalletGateway.h"

namespace backend {

// The prize wallet's backend door: one custom event per operation through this gateway's pending list.
//
//   WalletGateway wallet(backendContext);
//   wallet.ClaimMoney(2.5f, "", [this](const MoneyClaimedDTO& a_claimed) { Show(a_claimed); }, OnFailed);
//
// Each call keeps its own copy of its arguments, so a re-send after a time-out sends the same page or
// donation. The application keeps one for its whole run; the wallet screen builds its own. Identity type;
// main thread.
class WalletGateway final : public CustomEventGateway, public IWalletGateway {
public:
    explicit WalletGateway(BackendContext& a_context);

    void GetMyWalletInfo(Success<WalletDTO> a_success, TextFailure a_failure) override;
    void GetMyWalletTransactionsHistory(std::int32_t a_page, Success<WalletTransactionsHistoryDTO> a_success,
                                        TextFailure a_failure) override;
    void GetWebClaimMoney(std::string a_guid, Success<float> a_success, TextFailure a_failure) override;
    void ClaimMoney(float a_donate, std::string a_clientRequestId, Success<MoneyClaimedDTO> a_success,
                    TextFailure a_failure) override;
    void MoneyTransferNotificationRead(std::string a_id, Success<> a_success, TextFailure a_failure) override;
    void GetMoneyTransferNotification(Success<std::optional<services::ZVKTransferMoneyEventData>> a_success,
                                      TextFailure a_failure) override;
};

} // namespace backend
