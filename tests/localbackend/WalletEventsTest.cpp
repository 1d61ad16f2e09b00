/*
 * Drives a wallet through its whole life against an embedded backend: money is credited, held by a
 * claim, then paid out or released. Every test starts from a fresh harness with "anna" signed up,
 * changes the account through Backend() as the operator would, and reads the result back through
 * the client's gateways. The reading helpers turn an answer into an optional or a list and leave
 * the text of a refusal in m_failure, so a test looks there for the reason. Money is claimable
 * only once the fiscal data is validated and the minimum is reached.
 */
#include "localbackend/WalletEvents.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/wallet/MoneyClaimedDTO.h"
#include "backend/dto/wallet/WalletDTO.h"
#include "backend/dto/wallet/WalletTransaction.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "localbackend/FiscalDataEvents.h"
#include "localbackend/Money.h"

namespace localbackend {
namespace {

using backend::WalletTransaction;

// The client's wallet and player gateways against the embedded backend; the operator credits money, reviews
// the fiscal data and settles transfers.
class WalletEventsTest : public testing::Test {
protected:
    // The operator calls below name "anna", so the account has to exist before a test credits or
    // validates it.
    void SetUp() override { m_harness.SignUp("anna"); }

    template <typename Value, typename Call> std::optional<Value> Ask(Call a_call) {
        return AskGateway<Value>(m_harness, m_failure, std::move(a_call));
    }
    // A failed ASSERT here leaves only this helper, not the calling test: the failure is recorded
    // and the test body goes on with the money missing.
    void Credit(double a_euros) {
        const std::optional<Cents> cents = CentsOfEuros(a_euros);
        ASSERT_TRUE(cents.has_value());
        ASSERT_TRUE(Backend().CreditMoney("anna", *cents));
    }
    std::optional<backend::WalletDTO> Wallet() {
        return Ask<backend::WalletDTO>(
            [&](auto a_success, auto a_failure) { m_harness.Run().Wallet().GetMyWalletInfo(a_success, a_failure); });
    }
    // Gives an empty list both for a page without entries and for a refused one; only m_failure
    // tells the two apart.
    std::vector<WalletTransaction> History(std::int32_t a_page) {
        const std::optional<backend::WalletTransactionsHistoryDTO> page =
            Ask<backend::WalletTransactionsHistoryDTO>([&](auto a_success, auto a_failure) {
                m_harness.Run().Wallet().GetMyWalletTransactionsHistory(a_page, a_success, a_failure);
            });
        return page ? page->WalletTransactions() : std::vector<WalletTransaction>{};
    }
    // The donation is part of the pending money, not an extra: with 12.5 pending, a_donated 2.5
    // leaves 10.0 to be paid out. Only tests that send a claim twice pass an id.
    std::optional<backend::MoneyClaimedDTO> Claim(float a_donated, const std::string& a_clientRequestId = {}) {
        return Ask<backend::MoneyClaimedDTO>([&](auto a_success, auto a_failure) {
            m_harness.Run().Wallet().ClaimMoney(a_donated, a_clientRequestId, a_success, a_failure);
        });
    }
    void Validate() { ASSERT_TRUE(Backend().ValidateFiscalData("anna", FiscalCheck::Validated, "")); }

    EmbeddedBackend& Backend() { return m_harness.Run().Backend(); }

    EmbeddedBackendHarness m_harness;
    std::string m_failure;
};

// The amounts are kept as cents, so 3 + 807 + 190 is exactly 1000 and the total can be compared
// with plain equality. A sum of binary fractions could end a hair under 10 and miss the minimum.
TEST_F(WalletEventsTest, CentsAddUpExactlyAndReachTheMinimum) {
    Credit(0.03);
    Credit(8.07);
    Credit(1.90);
    const std::optional<backend::WalletDTO> wallet = Wallet();
    ASSERT_TRUE(wallet.has_value()) << m_failure;
    EXPECT_EQ(wallet->m_moneyPending, 10.0F);
    EXPECT_EQ(wallet->m_moneyWon, 10.0F);
    EXPECT_TRUE(wallet->HaveMinum());
    const std::vector<WalletTransaction> history = History(0);
    ASSERT_EQ(history.size(), 3U);
    EXPECT_EQ(history[0].AmountTotal(), 10.0F);
    // 1.90 has no exact binary form, hence the tolerant comparison, while 10.0 above is exact.
    EXPECT_FLOAT_EQ(history[0].Amount(), 1.90F);
    // Type 0 marks a credit; the entries of a paid transfer carry 1 for the withdrawal and 2 for
    // the donation.
    EXPECT_EQ(history[0].DescriptionType(), 0);
    EXPECT_EQ(history[0].CreatedAt(), m_harness.WallMs());
}

// Credits of 1 to 12 euros make each entry recognisable by its amount: page 0 holds 12 down to 3,
// page 1 holds 2 and 1. The oldest entry shows a total of 1.0 because AmountTotal is the balance
// after that entry, not the present one.
TEST_F(WalletEventsTest, HistoryComesNewestFirstInPagesOfTen) {
    for (int credit = 1; credit <= 12; ++credit)
        Credit(credit);
    const std::vector<WalletTransaction> first = History(0);
    ASSERT_EQ(first.size(), 10U);
    EXPECT_EQ(first.front().Amount(), 12.0F);
    EXPECT_EQ(first.back().Amount(), 3.0F);
    const std::vector<WalletTransaction> second = History(1);
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second.back().AmountTotal(), 1.0F);
    // A page past the end is a normal empty answer and a negative one is refused. Both arrive here
    // as an empty list, so the check of m_failure is what proves the refusal.
    EXPECT_TRUE(History(2).empty());
    EXPECT_TRUE(History(-1).empty());
    EXPECT_FALSE(m_failure.empty()) << "a negative page is refused";
}

TEST_F(WalletEventsTest, ClaimHoldsThePendingMoneyAndRefusesASecondClaim) {
    Credit(12.5);
    Validate();
    const std::optional<backend::MoneyClaimedDTO> claimed = Claim(2.5F);
    ASSERT_TRUE(claimed.has_value()) << m_failure;
    // The whole 12.5 goes on hold, of which 12.5 - 2.5 = 10.0 is for the player and 2.5 is the
    // donation.
    EXPECT_EQ(claimed->MoneyClaimed(), 10.0F);
    EXPECT_EQ(claimed->MoneyDonated(), 2.5F);
    const std::optional<backend::WalletDTO> wallet = Wallet();
    ASSERT_TRUE(wallet.has_value());
    EXPECT_EQ(wallet->m_moneyPending, 0.0F);
    EXPECT_EQ(wallet->m_moneyOnHold, 12.5F);
    EXPECT_TRUE(wallet->m_moneyTransferInProcess);

    // New money brings the pending amount over the minimum again, so the refusal can come only
    // from the transfer that is still running.
    Credit(20.0);
    EXPECT_FALSE(Claim(0.0F).has_value());
    EXPECT_NE(m_failure.find("already running"), std::string::npos) << m_failure;
}

// A claim whose answer the client could not read goes again with its id: the server answers it as it did
// and holds the money once, even if more has been won since.
TEST_F(WalletEventsTest, AClaimSentAgainWithItsIdIsAnsweredAsTheFirstAndHoldsOnce) {
    Credit(12.5);
    Validate();
    ASSERT_TRUE(Claim(2.5F, "claim-1").has_value()) << m_failure;
    // Changes the pending money between the two sends. Were the repeated claim worked out anew, it
    // would offer 20.0 - 2.5 = 17.5 instead of the first answer's 10.0.
    Credit(20.0);
    const std::optional<backend::MoneyClaimedDTO> again = Claim(2.5F, "claim-1");
    ASSERT_TRUE(again.has_value()) << m_failure;
    EXPECT_EQ(again->MoneyClaimed(), 10.0F);
    EXPECT_EQ(again->MoneyDonated(), 2.5F);
    const std::optional<backend::WalletDTO> wallet = Wallet();
    ASSERT_TRUE(wallet.has_value());
    EXPECT_EQ(wallet->m_moneyPending, 20.0F);
    EXPECT_EQ(wallet->m_moneyOnHold, 12.5F);
}

TEST_F(WalletEventsTest, WebClaimIsRefusedForAnyIdentifierAndMovesNoMoney) {
    Credit(12.5);
    // An empty identifier and a well-formed one are refused alike, both with a message that names
    // the guid.
    for (const char* guid : {"", "6f1c0d9e-0000-4000-8000-000000000000"}) {
        const std::optional<float> amount = Ask<float>([&](auto a_success, auto a_failure) {
            m_harness.Run().Wallet().GetWebClaimMoney(guid, a_success, a_failure);
        });
        EXPECT_FALSE(amount.has_value()) << guid;
        EXPECT_NE(m_failure.find("guid"), std::string::npos) << m_failure;
    }
    const std::optional<backend::WalletDTO> wallet = Wallet();
    ASSERT_TRUE(wallet.has_value());
    EXPECT_EQ(wallet->m_moneyPending, 12.5F);
}

// One refused claim: the account's state, the donation asked for and a piece of the expected
// refusal text. The rows are filled by position, so the order of the fields matters. m_name
// becomes part of the test's name and must be unique and made of characters GoogleTest allows
// there.
struct RefusedClaimCase {
    std::string_view m_name;
    double m_pending{};
    bool m_validated{};
    float m_donated{};
    std::string_view m_reason;
};

class RefusedClaimTest : public WalletEventsTest, public testing::WithParamInterface<RefusedClaimCase> {};

TEST_P(RefusedClaimTest, KeepsThePendingMoney) {
    const RefusedClaimCase& row = GetParam();
    Credit(row.m_pending);
    if (row.m_validated) Validate();
    EXPECT_FALSE(Claim(row.m_donated).has_value());
    EXPECT_NE(m_failure.find(row.m_reason), std::string::npos) << m_failure;
    const std::optional<backend::WalletDTO> wallet = Wallet();
    ASSERT_TRUE(wallet.has_value());
    // The pending amount comes back as a float, so the row's double is narrowed first; 9.99 is not
    // exact in either type.
    EXPECT_FLOAT_EQ(wallet->m_moneyPending, static_cast<float>(row.m_pending));
    EXPECT_FALSE(wallet->m_moneyTransferInProcess);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedClaimTest,
                         testing::Values(RefusedClaimCase{"FiscalDataNotValidated", 15.0, false, 0.0F, "fiscal"},
                                         RefusedClaimCase{"BelowTheMinimum", 9.99, true, 0.0F, "minimum"},
                                         RefusedClaimCase{"DonatesMoreThanPending", 15.0, true, 15.5F, "donated"},
                                         RefusedClaimCase{"NegativeDonation", 15.0, true, -1.0F, "donated"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Settling a paid transfer splits the hold of 12.5 into two entries: first the withdrawal of 10.0,
// which leaves a total of 2.5, then the donation of 2.5, which leaves 0.0. Newest first, the
// donation is history[0], the withdrawal history[1] and the credit history[2].
TEST_F(WalletEventsTest, PaidTransferWritesTheWithdrawalAndTheDonation) {
    Credit(12.5);
    Validate();
    ASSERT_TRUE(Claim(2.5F).has_value()) << m_failure;
    ASSERT_TRUE(Backend().CompleteMoneyTransfer("anna", TransferOutcome::Paid, ""));
    const std::optional<backend::WalletDTO> wallet = Wallet();
    ASSERT_TRUE(wallet.has_value());
    EXPECT_EQ(wallet->m_moneyOnHold, 0.0F);
    EXPECT_FALSE(wallet->m_moneyTransferInProcess);
    const std::vector<WalletTransaction> history = History(0);
    ASSERT_EQ(history.size(), 3U);
    EXPECT_EQ(history[0].DescriptionType(), 2);
    EXPECT_EQ(history[0].Amount(), -2.5F);
    EXPECT_EQ(history[0].AmountTotal(), 0.0F);
    EXPECT_EQ(history[1].DescriptionType(), 1);
    EXPECT_EQ(history[1].Amount(), -10.0F);
    EXPECT_EQ(history[1].AmountTotal(), 2.5F);
    // The donation must also reach the player's profile, which is read through another gateway
    // than the wallet.
    const std::optional<backend::MyProfileDTO> profile = Ask<backend::MyProfileDTO>(
        [&](auto a_success, auto a_failure) { m_harness.Run().Player().GetMyProfile(a_success, a_failure); });
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->MoneyDonated(), 2.5F);
}

// A failed transfer puts the whole hold back, donation included, and writes no entry, so the
// credit stays the only one. Ending the transfer also lifts the block on a second claim.
TEST_F(WalletEventsTest, FailedTransferReleasesTheHoldBackToPending) {
    Credit(12.5);
    Validate();
    ASSERT_TRUE(Claim(2.5F).has_value()) << m_failure;
    ASSERT_TRUE(Backend().CompleteMoneyTransfer("anna", TransferOutcome::Failed, "the account is closed"));
    const std::optional<backend::WalletDTO> wallet = Wallet();
    ASSERT_TRUE(wallet.has_value());
    EXPECT_EQ(wallet->m_moneyPending, 12.5F);
    EXPECT_EQ(wallet->m_moneyOnHold, 0.0F);
    EXPECT_FALSE(wallet->m_moneyTransferInProcess);
    EXPECT_EQ(History(0).size(), 1U) << "the money never left the wallet";
    EXPECT_TRUE(Claim(0.0F).has_value()) << "a new claim may start: " << m_failure;
}

} // namespace
} // namespace localbackend
