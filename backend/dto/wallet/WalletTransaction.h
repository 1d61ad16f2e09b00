#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/FieldList.h"

namespace backend {

// One movement of the wallet; the wallet screen turns its kind into a text.
class WalletTransaction {
public:
    // Fields
    [[nodiscard]] int DescriptionType() const { return m_descriptionType; }
    // A millisecond timestamp (UTC).
    [[nodiscard]] std::int64_t CreatedAt() const { return m_createdAt; }
    [[nodiscard]] float Amount() const { return m_amount; }
    [[nodiscard]] float AmountTotal() const { return m_amountTotal; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("descriptionType", &WalletTransaction::m_descriptionType),
                                       Field("createdAt", &WalletTransaction::m_createdAt),
                                       Field("amount", &WalletTransaction::m_amount),
                                       Field("amountTotal", &WalletTransaction::m_amountTotal));
    }
    bool operator==(const WalletTransaction&) const = default;

private:
    int m_descriptionType{};
    std::int64_t m_createdAt{};
    float m_amount{};
    float m_amountTotal{};
};

// One page of the wallet's history, in the order the backend sends it.
class WalletTransactionsHistoryDTO {
public:
    [[nodiscard]] const std::vector<WalletTransaction>& WalletTransactions() const { return m_walletTransactions; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(
            engine::json::Field("walletTransactions", &WalletTransactionsHistoryDTO::m_walletTransactions));
    }
    bool operator==(const WalletTransactionsHistoryDTO&) const = default;

private:
    std::vector<WalletTransaction> m_walletTransactions;
};

} // namespace backend
