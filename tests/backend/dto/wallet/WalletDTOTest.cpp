#include "backend/dto/wallet/WalletDTO.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "backend/dto/wallet/MoneyClaimedDTO.h"
#include "backend/dto/wallet/WalletTransaction.h"
#include "engine/json/Json.h"

namespace backend {
namespace {

using store::FiscalDataStatus;

TEST(WalletDTOTest, ReadsTheWalletAnswer) {
    const auto wallet = *engine::json::Deserialize<WalletDTO>(
        R"({"moneyWon":120.5,"moneyPending":20,"moneyOnHold":5.5,"minimumMoneyToTransfer":10,)"
        R"("moneyTransferInProcess":true,"fiscalDataStatus":2})");

    EXPECT_EQ(wallet, (WalletDTO(120.5f, 20.0f, 5.5f, 10.0f, true, FiscalDataStatus::Validated)));
    EXPECT_TRUE(wallet.HaveMinum());
}

struct MinimumCase {
    std::string_view m_name;
    float m_pending;
    float m_minimum;
    bool m_haveMinimum;
};

class WalletMinimumTest : public testing::TestWithParam<MinimumCase> {};

TEST_P(WalletMinimumTest, ClaimableFromTheMinimumOn) {
    const MinimumCase& row = GetParam();
    EXPECT_EQ(WalletDTO(0.0f, row.m_pending, 0.0f, row.m_minimum, false, FiscalDataStatus::Validated).HaveMinum(),
              row.m_haveMinimum);
}

INSTANTIATE_TEST_SUITE_P(Table, WalletMinimumTest,
                         testing::Values(MinimumCase{"Above", 10.5f, 10.0f, true},
                                         MinimumCase{"Equal", 10.0f, 10.0f, true},
                                         MinimumCase{"JustBelow", 9.99f, 10.0f, false},
                                         MinimumCase{"EmptyWalletWithoutMinimum", 0.0f, 0.0f, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(WalletDTOTest, ReadsAHistoryPageInTheOrderSent) {
    const auto history = *engine::json::Deserialize<WalletTransactionsHistoryDTO>(
        R"({"walletTransactions":[{"descriptionType":1,"createdAt":1700000000000,"amount":5,"amountTotal":25},)"
        R"({"descriptionType":4,"createdAt":1700000500000,"amount":-20,"amountTotal":5}]})");

    ASSERT_EQ(history.WalletTransactions().size(), 2u);
    EXPECT_EQ(history.WalletTransactions()[0].CreatedAt(), 1700000000000);
    EXPECT_EQ(history.WalletTransactions()[1].DescriptionType(), 4);
    EXPECT_EQ(history.WalletTransactions()[1].Amount(), -20.0f);
    EXPECT_EQ(history.WalletTransactions()[1].AmountTotal(), 5.0f);
}

TEST(WalletDTOTest, TheClaimAnswerKeysCarryThePrefix) {
    const auto claimed =
        *engine::json::Deserialize<MoneyClaimedDTO>(R"({"m_moneyClaimed":18,"m_moneyDonated":2,"moneyClaimed":99})");

    EXPECT_EQ(claimed.MoneyClaimed(), 18.0f);
    EXPECT_EQ(claimed.MoneyDonated(), 2.0f);
    EXPECT_EQ(engine::json::Serialize(claimed), R"({"m_moneyClaimed":18.0,"m_moneyDonated":2.0})");
}

} // namespace
} // namespace backend
