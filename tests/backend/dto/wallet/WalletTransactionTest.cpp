/*
 * Checks that a page of wallet movements is read from JSON with its rows in the order sent.
 */
#include "backend/dto/wallet/WalletTransaction.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(WalletTransactionTest, ReadsAHistoryPageInTheOrderSent) {
    const auto history = *engine::json::Deserialize<WalletTransactionsHistoryDTO>(
        R"({"walletTransactions":[{"descriptionType":1,"createdAt":1700000000000,"amount":5,"amountTotal":25},)"
        R"({"descriptionType":4,"createdAt":1700000500000,"amount":-20,"amountTotal":5}]})");

    ASSERT_EQ(history.WalletTransactions().size(), 2u);
    // Creation times exceed 32 bits, so the field needs a wider integer type.
    EXPECT_EQ(history.WalletTransactions()[0].CreatedAt(), 1700000000000);
    EXPECT_EQ(history.WalletTransactions()[1].DescriptionType(), 4);
    // A negative amount keeps its sign; the totals agree with it, since 25 less 20 leaves the 5
    // checked next.
    EXPECT_EQ(history.WalletTransactions()[1].Amount(), -20.0f);
    EXPECT_EQ(history.WalletTransactions()[1].AmountTotal(), 5.0f);
}

} // namespace
} // namespace backend
