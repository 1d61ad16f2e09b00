#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/gateways/GatewayCallbacks.h"

namespace services {
class ZVKTransferMoneyEventData;
}

namespace backend {

class MoneyClaimedDTO;
class WalletTransactionsHistoryDTO;
struct WalletDTO;

// The prize wallet's backend door: balances, the history pages, a claim made on the web, the claim of the
// won money and the money-transfer notification. Every failure gets the errors text. Two claims in a row
// send two claims unless they carry one client request id. Main thread.
class IWalletGateway {
public:
    virtual ~IWalletGateway() = default;
    IWalletGateway(const IWalletGateway&) = delete;
    IWalletGateway& operator=(const IWalletGateway&) = delete;

    virtual void GetMyWalletInfo(Success<WalletDTO> a_success, TextFailure a_failure) = 0;
    virtual void GetMyWalletTransactionsHistory(std::int32_t a_page, Success<WalletTransactionsHistoryDTO> a_success,
                                                TextFailure a_failure) = 0;
    // The amount of a claim made on the web; an answer without it fails as unreadable.
    virtual void GetWebClaimMoney(std::string a_guid, Success<float> a_success, TextFailure a_failure) = 0;
    // Claims the won money, a_donate of it going to the donation. A claim sent again after an answer that
    // could not be read carries its first a_clientRequestId, and a server which has held it answers as it
    // did; an empty id makes a new claim.
    virtual void ClaimMoney(float a_donate, std::string a_clientRequestId, Success<MoneyClaimedDTO> a_success,
                            TextFailure a_failure) = 0;
    virtual void MoneyTransferNotificationRead(std::string a_id, Success<> a_success, TextFailure a_failure) = 0;
    // No notification, after a log line, when the answer holds none that can be read.
    virtual void GetMoneyTransferNotification(Success<std::optional<services::ZVKTransferMoneyEventData>> a_success,
                                              TextFailure a_failure) = 0;

protected:
    IWalletGateway() = default;
};

} // namespace backend
