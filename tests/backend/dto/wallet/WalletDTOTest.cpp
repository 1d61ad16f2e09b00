/*
 * Checks that a wallet answer is read from JSON, and when the pending money reaches the minimum
 * for a transfer. That rule runs as a table around the boundary.
 */
#include "backend/dto/wallet/WalletDTO.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

using store::FiscalDataStatus;

TEST(WalletDTOTest, ReadsTheWalletAnswer) {
    const auto wallet = *engine::json::Deserialize<WalletDTO>(
        R"({"moneyWon":120.5,"moneyPending":20,"moneyOnHold":5.5,"minimumMoneyToTransfer":10,)"
        R"("moneyTransferInProcess":true,"fiscalDataStatus":2})");

    // Equality with a record built in code checks all six values of the answer at once.
    EXPECT_EQ(wallet, (WalletDTO(120.5f, 20.0f, 5.5f, 10.0f, true, FiscalDataStatus::Validated)));
    EXPECT_TRUE(wallet.HaveMinum());
}

// One row of the table: pending money, the minimum, and whether the minimum is reached.
struct MinimumCase {
    std::string_view m_name;
    float m_pending;
    float m_minimum;
    bool m_haveMinimum;
};

class WalletMinimumTest : public testing::TestWithParam<MinimumCase> {};

TEST_P(WalletMinimumTest, ClaimableFromTheMinimumOn) {
    const MinimumCase& row = GetParam();
    // Only the pending amount and the minimum vary. Reaching the minimum exactly is enough: 10
    // against 10 passes and 9.99 does not, while an empty wallet passes when the minimum is 0.
    EXPECT_EQ(WalletDTO(0.0f, row.m_pending, 0.0f, row.m_minimum, false, FiscalDataStatus::Validated).HaveMinum(),
              row.m_haveMinimum);
}

INSTANTIATE_TEST_SUITE_P(Table, WalletMinimumTest,
                         testing::Values(MinimumCase{"Above", 10.5f, 10.0f, true},
                                         MinimumCase{"Equal", 10.0f, 10.0f, true},
                                         MinimumCase{"JustBelow", 9.99f, 10.0f, false},
                                         MinimumCase{"EmptyWalletWithoutMinimum", 0.0f, 0.0f, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace backend
