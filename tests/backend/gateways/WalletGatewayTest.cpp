/*
 * Checks the wallet operations of WalletGateway against a scripted backend: the wallet and its
 * history, claims of money, and transfer notifications. One table tests every operation with a
 * good answer, a refusal for lack of authorisation and a time-out, and another tests answers
 * without their value. The last tests deal with claims, where it matters whether a second call is
 * a new claim or the first one sent again; the request id decides that.
 */
#include "backend/gateways/WalletGateway.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"
#include "backend/dto/wallet/MoneyClaimedDTO.h"
#include "backend/dto/wallet/WalletDTO.h"
#include "backend/dto/wallet/WalletTransaction.h"
#include "tests/backend/gateways/GatewayTestSupport.h"

namespace backend {
namespace {

using Row = OperationCase<WalletGateway>;
using MissingValue = MissingValueCase<WalletGateway>;
using services::ZVKTransferMoneyEventData;

class WalletGatewayTest : public GatewayTest<WalletGateway> {
protected:
    // A new gateway and harness for each test, so ids made by the gateway count from "id-1" every
    // time.
    WalletGatewayTest() { m_gateway = std::make_unique<WalletGateway>(m_harness.Context()); }
};

// One suite for the whole operation table, with the row as its parameter.
class WalletGatewayOperationTest : public WalletGatewayTest, public testing::WithParamInterface<Row> {};

TEST_P(WalletGatewayOperationTest, SendsItsEventAndHandsOverTheRecord) {
    ExpectSentAndRead(GetParam());
}

TEST_P(WalletGatewayOperationTest, ReportsTheNotAuthorisedAnswerInItsForm) {
    ExpectNotAuthorisedInItsForm(GetParam());
}

TEST_P(WalletGatewayOperationTest, ReportsATimeOutInItsForm) {
    ExpectTimeOutInItsForm(GetParam());
}

// All rows use the ten-second deadline and report failures as text, so none of them names a
// failure form.
INSTANTIATE_TEST_SUITE_P(
    Table, WalletGatewayOperationTest,
    testing::Values(
        Row{"GetMyWalletInfo",
            [](WalletGateway& a_gateway, Outcomes& a_seen) {
                // The event is Player_GetWallet while the method says GetMyWalletInfo, and the
                // record lies under "myWallet". The event names have to be taken from this table
                // and not from the methods.
                a_gateway.GetMyWalletInfo(a_seen.Ok<WalletDTO>(), a_seen.Error());
            },
            "Player_GetWallet", Bare("Player_GetWallet"), s_tenSeconds,
            R"({"myWallet":{"moneyWon":12.5,"minimumMoneyToTransfer":20.0}})", R"("moneyWon":12.5)"},
        Row{"GetMyWalletTransactionsHistory",
            [](WalletGateway& a_gateway, Outcomes& a_seen) {
                // The caller picks the page by number, and it is sent unchanged as "page":3.
                a_gateway.GetMyWalletTransactionsHistory(3, a_seen.Ok<WalletTransactionsHistoryDTO>(), a_seen.Error());
            },
            "Player_GetMyWalletTransactionsHistory", With("Player_GetMyWalletTransactionsHistory", R"("page":3)"),
            s_tenSeconds, R"({"myWalletTransactionsHistory":{"walletTransactions":[{"amount":2.0}]}})",
            R"("amount":2.0)"},
        Row{"GetWebClaimMoney",
            [](WalletGateway& a_gateway, Outcomes& a_seen) {
                // A bare float, recorded as "ok 7.5". A value that binary holds exactly keeps the
                // text comparison free of rounding.
                a_gateway.GetWebClaimMoney("g-1", a_seen.Ok<float>(), a_seen.Error());
            },
            "Player_GetWebClaimMoney", With("Player_GetWebClaimMoney", R"("guid":"g-1")"), s_tenSeconds,
            R"({"webClaimMoney":7.5})", "ok 7.5"},
        Row{"ClaimMoney",
            [](WalletGateway& a_gateway, Outcomes& a_seen) {
                // The amount is a float that ends up as JSON text. 2.5 survives this exactly,
                // whereas 0.1f widened to double would read 0.10000000149011612. The empty string
                // asks for a generated request id.
                a_gateway.ClaimMoney(2.5f, "", a_seen.Ok<MoneyClaimedDTO>(), a_seen.Error());
            },
            "Player_ClaimMoney", With("Player_ClaimMoney", R"("donated":2.5)"), s_tenSeconds,
            R"({"money":{"m_moneyClaimed":10.0,"m_moneyDonated":2.5}})", R"("m_moneyClaimed":10.0)"},
        Row{"MoneyTransferNotificationRead",
            [](WalletGateway& a_gateway, Outcomes& a_seen) {
                // Done() is the success callback without a value, so the outcome is just "ok" and
                // the answer may be an empty object.
                a_gateway.MoneyTransferNotificationRead("mt-1", a_seen.Done(), a_seen.Error());
            },
            "Player_MoneyTransferNotificationRead",
            With("Player_MoneyTransferNotificationRead", R"("moneyTransferId":"mt-1")"), s_tenSeconds, R"({})", "ok"},
        Row{"GetMoneyTransferNotification",
            [](WalletGateway& a_gateway, Outcomes& a_seen) {
                // An optional record: when the notification is there, its fields come through;
                // when it is not, the next table shows the result.
                a_gateway.GetMoneyTransferNotification(a_seen.Ok<std::optional<ZVKTransferMoneyEventData>>(),
                                                       a_seen.Error());
            },
            "Player_GetMoneyTransferNotification", Bare("Player_GetMoneyTransferNotification"), s_tenSeconds,
            R"({"moneyTransferNotification":{"moneyTransferId":"mt-1","success":true}})",
            R"("moneyTransferId":"mt-1")"}),
    OperationName());

// The second table has another row type and so needs another suite.
class WalletGatewayMissingValueTest : public WalletGatewayTest, public testing::WithParamInterface<MissingValue> {};

TEST_P(WalletGatewayMissingValueTest, GivesTheFallbackOrFails) {
    ExpectReadWithoutItsValue(GetParam());
}

// Two different outcomes for a missing value. No notification is a normal state and gives an empty
// success, but a missing amount of money must not be taken for zero, so it fails.
INSTANTIATE_TEST_SUITE_P(
    Table, WalletGatewayMissingValueTest,
    testing::Values(MissingValue{"TransferNotificationIsNone",
                                 [](WalletGateway& a_gateway, Outcomes& a_seen) {
                                     // No notification waiting is reported through the success
                                     // callback as "ok null".
                                     a_gateway.GetMoneyTransferNotification(
                                         a_seen.Ok<std::optional<ZVKTransferMoneyEventData>>(), a_seen.Error());
                                 },
                                 "Player_GetMoneyTransferNotification", "ok null"},
                    MissingValue{"WebClaimFailsAsUnreadable",
                                 [](WalletGateway& a_gateway, Outcomes& a_seen) {
                                     // The fallback of 0 used for other numbers would tell the
                                     // player that nothing can be claimed, so an error text is
                                     // given instead.
                                     a_gateway.GetWebClaimMoney("g-1", a_seen.Ok<float>(), a_seen.Error());
                                 },
                                 "Player_GetWebClaimMoney", R"(error {"error":"unreadable answer"})"}),
    OperationName());

TEST_F(WalletGatewayTest, ATransferNotificationThatCannotBeReadIsNoneAfterALogLine) {
    // An array stands where an object is expected: the key is there, but no record can be read
    // from it.
    Answer("Player_GetMoneyTransferNotification", R"({"moneyTransferNotification":[1,2]})");
    m_gateway->GetMoneyTransferNotification(m_outcomes.Ok<std::optional<ZVKTransferMoneyEventData>>(), {});
    m_harness.Dispatch();
    // Handled like a missing notification, so one bad record does not turn into an error for the
    // caller.
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"ok null"});
    // The log line naming the key is what separates this case from having no notification.
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, "moneyTransferNotification"));
}

TEST_F(WalletGatewayTest, TwoClaimsInARowAreTwoClaims) {
    Answer("Player_ClaimMoney", R"({"money":{}})");
    Answer("Player_ClaimMoney", R"({"money":{}})");
    m_gateway->ClaimMoney(0.0f, "", m_outcomes.Ok<MoneyClaimedDTO>(), {});
    // Made before the first claim is answered. With empty ids the two are separate claims, so both
    // must be sent.
    m_gateway->ClaimMoney(1.0f, "", m_outcomes.Ok<MoneyClaimedDTO>(), {});
    m_harness.Dispatch();
    ASSERT_EQ(Sent("Player_ClaimMoney").size(), 2u);
    // Index 1 holds the second claim, which shows that it went out with its own amount and not
    // with the 0.0 of the first.
    EXPECT_EQ(Sent("Player_ClaimMoney")[1].m_attributes["donated"], 1.0);
    // Each claim gets its own answer and its own callback.
    EXPECT_EQ(m_outcomes.Seen().size(), 2u);
}

TEST_F(WalletGatewayTest, AClaimSentAgainWithItsIdCarriesThatIdAndANewClaimAFreshOne) {
    // No callbacks are needed, since only the ids of the sent requests are compared.
    m_gateway->ClaimMoney(2.5f, "claim-1", {}, {});
    m_gateway->ClaimMoney(2.5f, "claim-1", {}, {});
    // Same amount as before but no id: the amount does not make it the same claim, only the id
    // does.
    m_gateway->ClaimMoney(2.5f, "", {}, {});
    m_harness.Dispatch();
    const std::vector<platform::backendsdk::WireRequest> sent = Sent("Player_ClaimMoney");
    // The repeated claim is sent as well; the gateway does not filter it out.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].m_attributes["clientRequestId"], "claim-1");
    EXPECT_EQ(sent[1].m_attributes["clientRequestId"], "claim-1");
    // The first generated id is still free, because the two claims above brought their own.
    EXPECT_EQ(sent[2].m_attributes["clientRequestId"], "id-1");
}

} // namespace
} // namespace backend
