/*
 * Checks what buying does to a player's money, Dudid and lives, both when the wallet pays and when
 * an app-store receipt does. Wallet purchases go through the client's store gateway, while
 * app-store purchases are sent as raw requests so that a test can pair any transaction with any
 * receipt. The receipt checker is shared between fixture and backend: a test issues receipts into
 * it and the backend looks them up. Answers arrive when the harness dispatches, so the helpers
 * send, dispatch and then return the outcome.
 */
#include "localbackend/PurchaseEvents.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/dto/store/BuyLivesDTO.h"
#include "backend/dto/store/StorePayment.h"
#include "engine/core/Log.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "tests/support/ListedReceipts.h"

namespace localbackend {
namespace {

using backend::StorePayment;
using platform::backendsdk::BackendAnswer;
using platform::backendsdk::BackendError;
using platform::backendsdk::CustomEventRequest;

// What one raw send was answered: the script data's text or the errors' text.
struct Outcome {
    // Stays empty when the purchase was refused, which is how the tests tell a refusal from an
    // answer.
    std::optional<std::string> m_scriptData;
    std::string m_errors;
};

// The client's store and player gateways, and raw app-store purchases as the client sends them, against the
// embedded backend with a receipt checker the test fills.
class PurchaseEventsTest : public testing::Test {
protected:
    void SetUp() override {
        m_harness.SignUp("anna");
        UseReceipts();
    }

    // The checker is handed to the running backend, so a test that restarts the harness has to
    // call this again.
    void UseReceipts() { m_harness.Run().Backend().UseReceiptChecker(m_receipts); }
    // Runs a gateway call that takes a success and a failure callback. A success comes back as the
    // value; a failure gives an empty optional and leaves its text in m_failure.
    template <typename Value, typename Call> std::optional<Value> Ask(Call a_call) {
        return AskGateway<Value>(m_harness, m_failure, std::move(a_call));
    }
    std::optional<std::int32_t> BuyDudidFromWallet(std::int32_t a_subcategoryId) {
        return Ask<std::int32_t>([&](auto a_success, auto a_failure) {
            Store().BuyDudid(a_subcategoryId, 1, StorePayment::FromWallet(), a_success, a_failure);
        });
    }
    std::optional<std::int32_t> BuyLivesFromWallet(std::int32_t a_pack) {
        return Ask<std::int32_t>([&](auto a_success, auto a_failure) {
            Store().BuyLives(a_pack, StorePayment::FromWallet(), a_success, a_failure);
        });
    }
    std::optional<backend::BuyLivesDTO> LivesInfo() {
        return Ask<backend::BuyLivesDTO>(
            [&](auto a_success, auto a_failure) { m_harness.Run().Player().GetBuyLivesInfo(a_success, a_failure); });
    }
    // A pack paid at the app store, as the client sends it once the store confirmed the purchase.
    Outcome BuyAtAppStore(std::string_view a_eventKey, std::int32_t a_subcategoryId, std::string_view a_transactionId,
                          std::string_view a_receipt) {
        CustomEventRequest request(a_eventKey);
        request.SetInteger("subcategoryId", a_subcategoryId);
        // A lives pack is named by its sub-category alone, while a Dudid pack also needs the item.
        if (a_eventKey == "Store_BuyDudid") request.SetInteger("itemId", 1);
        request.SetInteger("payMode", 1).SetString("transactionId", a_transactionId).SetString("receipt", a_receipt);
        Outcome outcome;
        // Both callbacks write into the local outcome by reference, so the dispatch below has to
        // deliver the answer before the function returns.
        m_harness.Run().Sdk().Send(
            request, [&outcome](const BackendAnswer& a_answer) { outcome.m_scriptData = a_answer.ScriptData().dump(); },
            [&outcome](const BackendError& a_error) { outcome.m_errors = a_error.ErrorsText(); });
        m_harness.Dispatch();
        return outcome;
    }
    // A fatal ASSERT needs a function returning void. It leaves only this helper, so the calling
    // test would go on after a failure.
    void GiveMoney(Cents a_cents) { ASSERT_TRUE(m_harness.Run().Backend().CreditMoney("anna", a_cents)); }

    backend::AuthenticationGateway& Auth() { return m_harness.Run().Authentication(); }
    backend::StoreGateway& Store() { return m_harness.Run().Store(); }

    EmbeddedBackendHarness m_harness;
    std::shared_ptr<tests::ListedReceipts> m_receipts{std::make_shared<tests::ListedReceipts>()};
    std::string m_failure;
};

TEST_F(PurchaseEventsTest, WalletPaysADudidPackOnlyWhenItHoldsThePrice) {
    EXPECT_FALSE(BuyDudidFromWallet(1).has_value());
    EXPECT_NE(m_failure.find("not enough money"), std::string::npos) << m_failure;

    // 99 cents is exactly the first pack's price, so the purchase succeeds and must leave the
    // wallet at zero.
    GiveMoney(99);
    EXPECT_EQ(BuyDudidFromWallet(1), 500);
    const std::optional<backend::BuyLivesDTO> info = LivesInfo();
    ASSERT_TRUE(info.has_value()) << m_failure;
    EXPECT_FLOAT_EQ(info->MoneyPending(), 0.0F);
}

TEST_F(PurchaseEventsTest, AppStorePurchaseIsAppliedOnceAndARepeatGetsTheFirstAnswer) {
    // The third argument is the product the receipt was paid for; it has to match the pack asked
    // for, here sub-category 2.
    m_receipts->Issue("t-1", "receipt-1", "luxespack2");
    const Outcome first = BuyAtAppStore("Store_BuyDudid", 2, "t-1", "receipt-1");
    ASSERT_EQ(first.m_scriptData, R"({"dudid":1800})") << first.m_errors;
    m_receipts->Issue("t-2", "receipt-2", "luxespack1");
    // The answer is the new balance, not the size of the pack: 1800 + 500 = 2300.
    ASSERT_EQ(BuyAtAppStore("Store_BuyDudid", 1, "t-2", "receipt-2").m_scriptData, R"({"dudid":2300})");

    // The applied transaction has to outlive a restart. The new run needs a login and the receipt
    // checker again before the purchase can be repeated.
    m_harness.Restart();
    Auth().Login(backend::UnauthenticatedPlayer("anna", "s3cret"), {}, {});
    m_harness.Dispatch();
    UseReceipts();
    // The repeat must give the stored answer of 1800, although the balance has since reached 2300.
    EXPECT_EQ(BuyAtAppStore("Store_BuyDudid", 2, "t-1", "receipt-1").m_scriptData, first.m_scriptData);
    EXPECT_EQ(BuyDudidFromWallet(9), std::nullopt);
    // Spending reveals the real balance, since the answer is what remains: 2300 - 80 = 2220. Had
    // the repeat been applied again, it would be 4100 - 80 = 4020.
    const std::optional<std::int32_t> dudid =
        Ask<std::int32_t>([&](auto a_success, auto a_failure) { Store().BuyPowerUp(5, 1, 1, a_success, a_failure); });
    EXPECT_EQ(dudid, 2300 - 80) << "the repeat gave no Dudid";
}

// One purchase that must be refused, set against the two receipts the test issues: t-1 paid for
// lives pack 1 and t-2 for Dudid pack 3.
struct RefusedReceiptCase {
    std::string_view m_name;
    std::string_view m_eventKey;
    std::int32_t m_subcategoryId{};
    std::string_view m_transactionId;
    std::string_view m_receipt;
};

// PurchaseEventsTest is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RefusedReceiptTest : public PurchaseEventsTest, public testing::WithParamInterface<RefusedReceiptCase> {};

TEST_P(RefusedReceiptTest, IsRefusedAndGivesNothing) {
    m_receipts->Issue("t-1", "receipt-1", "livespack1");
    m_receipts->Issue("t-2", "receipt-2", "luxespack3");
    const RefusedReceiptCase& row = GetParam();
    // Has to exist before the purchase is sent, or the entries written while it is handled would
    // be missed.
    const engine::LogCapture log;
    const Outcome outcome = BuyAtAppStore(row.m_eventKey, row.m_subcategoryId, row.m_transactionId, row.m_receipt);
    EXPECT_FALSE(outcome.m_scriptData.has_value()) << *outcome.m_scriptData;
    EXPECT_NE(outcome.m_errors.find("receipt"), std::string::npos) << outcome.m_errors;
    const std::optional<backend::BuyLivesDTO> info = LivesInfo();
    ASSERT_TRUE(info.has_value()) << m_failure;
    EXPECT_EQ(info->ExtraLives(), 0);
    // The proof of a payment never reaches the log.
    if (!row.m_receipt.empty()) {
        // An empty search text is found in any string, so the row without a receipt is kept out of
        // this check.
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_EQ(entry.m_text.find(row.m_receipt), std::string::npos) << entry.m_text;
    }
}

// Each row breaks one link between event, pack, transaction and receipt. In the fourth, receipt-1
// does belong to lives pack 1, yet it comes with t-2 instead of t-1.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedReceiptTest,
    testing::Values(RefusedReceiptCase{"WrongLivesPack", "Store_BuyLives", 2, "t-1", "receipt-1"},
                    RefusedReceiptCase{"LivesReceiptForADudidPack", "Store_BuyDudid", 1, "t-1", "receipt-1"},
                    RefusedReceiptCase{"DudidReceiptForLives", "Store_BuyLives", 3, "t-2", "receipt-2"},
                    RefusedReceiptCase{"ReceiptOfAnotherTransaction", "Store_BuyLives", 1, "t-2", "receipt-1"},
                    RefusedReceiptCase{"MadeUpReceipt", "Store_BuyLives", 1, "t-1", "forged"},
                    RefusedReceiptCase{"NoReceipt", "Store_BuyLives", 1, "t-1", ""}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(PurchaseEventsTest, AnotherPlayerCannotReuseATransaction) {
    m_receipts->Issue("t-1", "receipt-1", "livespack1");
    ASSERT_EQ(BuyAtAppStore("Store_BuyLives", 1, "t-1", "receipt-1").m_scriptData, R"({"extraLives":1})");
    Auth().Register("bob1", backend::RegistrationMode::New, {}, {});
    m_harness.Dispatch();
    // The receipt still fits the transaction and the pack, so what refuses bob1 is the record that
    // anna's purchase used t-1.
    const Outcome outcome = BuyAtAppStore("Store_BuyLives", 1, "t-1", "receipt-1");
    EXPECT_FALSE(outcome.m_scriptData.has_value());
    EXPECT_NE(outcome.m_errors.find("already applied"), std::string::npos) << outcome.m_errors;
}

TEST_F(PurchaseEventsTest, WithoutAReceiptCheckerAppStorePurchasesAreRefused) {
    // Takes away the checker that SetUp installed. The receipt is then issued correctly, so the
    // missing checker is the one reason left for the refusal.
    m_harness.Run().Backend().UseReceiptChecker(nullptr);
    m_receipts->Issue("t-1", "receipt-1", "livespack1");
    EXPECT_FALSE(BuyAtAppStore("Store_BuyLives", 1, "t-1", "receipt-1").m_scriptData.has_value());
}

TEST_F(PurchaseEventsTest, LivesPacksGiveOneFiveAndTenExtraLivesAtTheirPrices) {
    // 697 cents pay for one of each pack and leave nothing for a fourth purchase.
    GiveMoney(99 + 199 + 399);
    // The answers are running totals of bought lives: 1, then 1 + 5 = 6, then 6 + 10 = 16.
    EXPECT_EQ(BuyLivesFromWallet(1), 1);
    EXPECT_EQ(BuyLivesFromWallet(2), 6);
    EXPECT_EQ(BuyLivesFromWallet(3), 16);
    EXPECT_FALSE(BuyLivesFromWallet(1).has_value()) << "the wallet is empty";
    EXPECT_FALSE(BuyLivesFromWallet(4).has_value());
    const std::optional<backend::BuyLivesDTO> info = LivesInfo();
    ASSERT_TRUE(info.has_value()) << m_failure;
    // Bought lives are counted apart, so the free lives stay at their maximum of 3.
    EXPECT_EQ(info->Lives(), 3);
    EXPECT_EQ(info->ExtraLives(), 16);
    EXPECT_EQ(info->TimerLives(), 0.0) << "full free lives have no next life";
    ASSERT_EQ(info->LivesPrices().size(), 3U);
    EXPECT_FLOAT_EQ(info->LivesPrices()[2], 3.99F);
}

TEST_F(PurchaseEventsTest, PowerUpsAndAccessoriesCostDudid) {
    GiveMoney(99);
    ASSERT_EQ(BuyDudidFromWallet(1), 500);
    const auto buyPowerUp = [&](std::int32_t a_amount) {
        return Ask<std::int32_t>(
            [&](auto a_success, auto a_failure) { Store().BuyPowerUp(3, 1, a_amount, a_success, a_failure); });
    };
    // One piece costs 120 Dudid, so two leave 260. The later request for three needs 360 and must
    // fail, as must an amount of zero.
    EXPECT_EQ(buyPowerUp(2), 500 - 240);
    EXPECT_FALSE(buyPowerUp(0).has_value());
    EXPECT_FALSE(buyPowerUp(3).has_value()) << "360 Dudid are more than 260";
    const auto buyAccessory = [&](std::int32_t a_subcategoryId, std::int32_t a_itemId) {
        return Ask<std::int32_t>([&](auto a_success, auto a_failure) {
            Store().BuyAccessory(a_subcategoryId, a_itemId, a_success, a_failure);
        });
    };
    // Continues from the 260 left above: the accessory costs 150, and the 110 that remain are too
    // few for the last purchase.
    EXPECT_EQ(buyAccessory(1, 2), 260 - 150);
    EXPECT_FALSE(buyAccessory(1, 2).has_value()) << "already owned";
    EXPECT_FALSE(buyAccessory(1, 3).has_value()) << "locked below silver";
    EXPECT_FALSE(buyAccessory(2, 2).has_value()) << "200 Dudid are more than 110";
}

} // namespace
} // namespace localbackend
