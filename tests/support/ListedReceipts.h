#pragma once
// A receipt checker for tests: the app-store purchases it was told of are genuine, nothing else is.
//
//   auto receipts = std::make_shared<tests::ListedReceipts>();
//   receipts->Issue("t-1", "receipt-1", "livespack2");
//   backend.UseReceiptChecker(receipts);
//
// Records every question it is asked. Main thread.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "localbackend/ReceiptChecker.h"

namespace tests {

class ListedReceipts final : public localbackend::ReceiptChecker {
public:
    using Purchase = std::tuple<std::string, std::string, std::string>;

    void Issue(std::string_view a_transactionId, std::string_view a_receipt, std::string_view a_productId) {
        m_issued.emplace_back(a_transactionId, a_receipt, a_productId);
    }

    [[nodiscard]] bool IsGenuine(std::string_view a_transactionId, std::string_view a_receipt,
                                 std::string_view a_productId) const override {
        const Purchase asked{a_transactionId, a_receipt, a_productId};
        m_asked.push_back(asked);
        for (const Purchase& issued : m_issued)
            if (issued == asked) return true;
        return false;
    }

    [[nodiscard]] const std::vector<Purchase>& Asked() const { return m_asked; }

private:
    std::vector<Purchase> m_issued;
    mutable std::vector<Purchase> m_asked;
};

} // namespace tests
