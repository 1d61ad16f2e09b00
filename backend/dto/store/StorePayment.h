#pragma once

#include <string>
#include <utility>

#include "backend/dto/store/PayMode.h"

namespace backend {

// How a Dudid or lives pack is paid, as the purchase events send it: from the prize wallet, or with real
// money through the app store, which then proves the payment with the store's transaction id and receipt.
//
//   gateway.BuyLives(2, StorePayment::FromWallet(), OnLives, OnFailed);
//   gateway.BuyLives(2, StorePayment::InMarket(purchase.TransactionId(), purchase.Receipt()), OnLives, OnFailed);
//
// The receipt is proof of a payment: requests send it as a secret, masked wherever traffic is printed.
// A plain copyable record.
class StorePayment {
public:
    [[nodiscard]] static StorePayment FromWallet() { return StorePayment(services::PayMode::Wallet, {}, {}); }
    [[nodiscard]] static StorePayment InMarket(std::string a_transactionId, std::string a_receipt) {
        return StorePayment(services::PayMode::Markets, std::move(a_transactionId), std::move(a_receipt));
    }

    [[nodiscard]] services::PayMode PayMode() const noexcept { return m_payMode; }
    // Empty for a wallet payment.
    [[nodiscard]] const std::string& TransactionId() const noexcept { return m_transactionId; }
    [[nodiscard]] const std::string& Receipt() const noexcept { return m_receipt; }

    bool operator==(const StorePayment&) const = default;

private:
    StorePayment(services::PayMode a_payMode, std::string a_transactionId, std::string a_receipt)
        : m_payMode(a_payMode), m_transactionId(std::move(a_transactionId)), m_receipt(std::move(a_receipt)) {}

    services::PayMode m_payMode{services::PayMode::None};
    std::string m_transactionId;
    std::string m_receipt;
};

} // namespace backend
