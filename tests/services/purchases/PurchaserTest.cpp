#include "services/purchases/Purchaser.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/purchasing/AppStore.h"
#include "services/purchases/BuyPacks.h"

namespace store {
namespace {

using platform::purchasing::AppStore;
using platform::purchasing::InitializationFailureReason;
using platform::purchasing::PurchaseFailureReason;
using testing::ElementsAre;
using testing::IsEmpty;

// A store and a purchaser over it; every callback of a purchase writes what ran to one list.
class PurchaserTest : public testing::Test {
protected:
    void Buy(std::string_view a_pack, const std::string& a_tag = "") { BuyFrom(*m_purchaser, a_pack, a_tag); }
    void BuyFrom(Purchaser& a_purchaser, std::string_view a_pack, const std::string& a_tag = "") {
        a_purchaser.BuyPack(
            a_pack, [this, a_tag] { m_seen.push_back("success" + a_tag); },
            [this, a_tag](const std::string& a_text) { m_seen.push_back("failure" + a_tag + " " + a_text); },
            [this, a_tag] { m_seen.push_back("cancel" + a_tag); });
    }

    engine::LogCapture m_log;
    AppStore m_store;
    std::unique_ptr<Purchaser> m_purchaser{std::make_unique<Purchaser>(m_store)};
    std::vector<std::string> m_seen;
};

TEST_F(PurchaserTest, SetsUpTheSixConsumablePacksOnce) {
    EXPECT_TRUE(m_purchaser->IsInitialized());
    EXPECT_EQ(m_store.InitializeRequests(), 1);
    EXPECT_TRUE(m_log.Contains("OnInitialized: PASS"));
    for (const std::string_view id : BuyPacks::All)
        EXPECT_NE(m_store.FindProduct(id), nullptr) << id;
}

TEST_F(PurchaserTest, BuyingBeforeTheStoreAnswersTheSetUpIsLoggedAndNeverAnswered) {
    AppStore waiting;
    waiting.SetInitializationAnswer(AppStore::InitializationAnswer::WhenAnswered);
    Purchaser early(waiting);

    BuyFrom(early, BuyPacks::LivesPack1);
    EXPECT_TRUE(m_log.Contains("BuyProductID FAIL. Not initialized."));
    EXPECT_THAT(waiting.Started(), IsEmpty());

    waiting.AnswerInitialization();
    BuyFrom(early, BuyPacks::LivesPack1);
    EXPECT_THAT(waiting.Started(), ElementsAre("livespack1"));
    EXPECT_TRUE(m_log.Contains("Purchasing product asychronously: 'livespack1'"));
}

TEST_F(PurchaserTest, AFailedSetUpIsOnlyLogged) {
    AppStore failing;
    failing.FailInitializationWith(InitializationFailureReason::AppNotKnown);
    const Purchaser unset(failing);

    EXPECT_FALSE(unset.IsInitialized());
    EXPECT_TRUE(m_log.Contains("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
}

TEST_F(PurchaserTest, AProductTheStoreDoesNotSellStartsNothingAndKeepsNothing) {
    ASSERT_TRUE(m_store.SetAvailable(BuyPacks::DudidPack3, false));
    Buy("");
    Buy(BuyPacks::DudidPack3);

    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
    EXPECT_THAT(m_store.Started(), IsEmpty());
    EXPECT_TRUE(m_log.Contains(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
    EXPECT_THAT(m_seen, IsEmpty());
}

TEST_F(PurchaserTest, AConfirmedPurchaseRunsItsSuccessAndIsCompleted) {
    Buy(BuyPacks::DudidPack1);
    ASSERT_TRUE(m_store.ConfirmPurchase(BuyPacks::DudidPack1));

    EXPECT_THAT(m_seen, ElementsAre("success"));
    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
    EXPECT_THAT(m_store.Completed(), ElementsAre("luxespack1"));
    EXPECT_TRUE(m_log.Contains("ProcessPurchase: PASS. Product: 'luxespack1'"));
}

TEST_F(PurchaserTest, AConfirmationAnswersOnlyThePurchasesOfItsProduct) {
    Buy(BuyPacks::DudidPack1, "1");
    Buy(BuyPacks::LivesPack2, "2");
    ASSERT_TRUE(m_store.ConfirmPurchase(BuyPacks::LivesPack2));

    EXPECT_THAT(m_seen, ElementsAre("success2"));
    EXPECT_EQ(m_purchaser->PendingCount(), 1u);
}

TEST_F(PurchaserTest, ACancelRunsOnlyTheCancelAction) {
    Buy(BuyPacks::LivesPack1);
    ASSERT_TRUE(m_store.FailPurchase(BuyPacks::LivesPack1, PurchaseFailureReason::UserCancelled));

    EXPECT_THAT(m_seen, ElementsAre("cancel"));
    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
}

TEST_F(PurchaserTest, AFailureGivesTheProductAndTheReason) {
    Buy(BuyPacks::LivesPack3);
    ASSERT_TRUE(m_store.FailPurchase(BuyPacks::LivesPack3, PurchaseFailureReason::PaymentDeclined));

    EXPECT_THAT(
        m_seen,
        ElementsAre("failure OnPurchaseFailed: FAIL. Product: 'livespack3', PurchaseFailureReason: PaymentDeclined"));
    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
    EXPECT_THAT(m_store.Completed(), IsEmpty());
}

TEST_F(PurchaserTest, ASuccessActionMayAskForTheNextPurchase) {
    m_purchaser->BuyPack(BuyPacks::DudidPack2, [this] { Buy(BuyPacks::DudidPack2, " again"); }, {}, {});
    ASSERT_TRUE(m_store.ConfirmPurchase(BuyPacks::DudidPack2));
    EXPECT_EQ(m_purchaser->PendingCount(), 1u);

    ASSERT_TRUE(m_store.ConfirmPurchase(BuyPacks::DudidPack2));
    EXPECT_THAT(m_seen, ElementsAre("success again"));
    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
}

TEST_F(PurchaserTest, TheStoreStopsCallingAPurchaserThatIsGone) {
    Buy(BuyPacks::LivesPack1);
    m_purchaser.reset();

    EXPECT_TRUE(m_store.ConfirmPurchase(BuyPacks::LivesPack1));
    EXPECT_THAT(m_seen, IsEmpty());
    EXPECT_THAT(m_store.Completed(), IsEmpty());
}

} // namespace
} // namespace store
