#include "platform/purchasing/AppStore.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform::purchasing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each answer of the store as a line.
class RecordingListener final : public IStoreListener {
public:
    void OnInitializeFailed(InitializationFailureReason a_reason) override {
        m_seen.push_back("set-up failed " + std::string(NameOf(a_reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& a_purchased) override {
        m_seen.push_back("bought " + a_purchased.Definition().m_id + " " + a_purchased.TransactionId().value_or("-"));
        return m_result;
    }
    void OnPurchaseFailed(const Product& a_product, PurchaseFailureReason a_reason) override {
        m_seen.push_back("failed " + a_product.Definition().m_id + " " + std::string(NameOf(a_reason)));
    }
    void OnInitialized(IStoreController&) override { m_seen.push_back("set up"); }

    PurchaseProcessingResult m_result{PurchaseProcessingResult::Complete};
    std::vector<std::string> m_seen;
};

const std::vector<ProductDefinition> PACKS{{"livespack1", "livespack1", ProductType::Consumable},
                                           {"luxespack1", "luxespack1", ProductType::Consumable}};

class AppStoreTest : public testing::Test {
protected:
    void Start(std::string_view a_id) { m_store.InitiatePurchase(m_store.FindProduct(a_id)); }

    AppStore m_store;
    RecordingListener m_listener;
};

TEST_F(AppStoreTest, AnswersTheSetUpAtOnceOrWhenTold) {
    m_store.Initialize(m_listener, PACKS);
    EXPECT_THAT(m_listener.m_seen, ElementsAre("set up"));

    AppStore waiting;
    RecordingListener late;
    waiting.SetInitializationAnswer(AppStore::InitializationAnswer::WhenAnswered);
    waiting.FailInitializationWith(InitializationFailureReason::NoProductsAvailable);
    waiting.Initialize(late, PACKS);
    EXPECT_THAT(late.m_seen, IsEmpty());
    waiting.AnswerInitialization();
    waiting.AnswerInitialization();
    EXPECT_THAT(late.m_seen, ElementsAre("set-up failed NoProductsAvailable"));
}

TEST_F(AppStoreTest, EachStartedPurchaseGetsAFreshTransactionAndIsAnsweredOldestFirst) {
    m_store.Initialize(m_listener, PACKS);
    Start("livespack1");
    Start("luxespack1");
    Start("livespack1");

    ASSERT_TRUE(m_store.ConfirmPurchase("livespack1"));
    ASSERT_TRUE(m_store.FailPurchase("luxespack1", PurchaseFailureReason::PaymentDeclined));
    EXPECT_THAT(m_listener.m_seen,
                ElementsAre("set up", "bought livespack1 transaction-3", "failed luxespack1 PaymentDeclined"));
    EXPECT_THAT(m_store.Started(), ElementsAre("livespack1", "luxespack1", "livespack1"));
    EXPECT_THAT(m_store.Completed(), ElementsAre("livespack1"));
    EXPECT_EQ(m_store.Unanswered(), 1u);
}

TEST_F(AppStoreTest, APurchaseLeftPendingIsNotCompleted) {
    m_store.Initialize(m_listener, PACKS);
    m_listener.m_result = PurchaseProcessingResult::Pending;
    Start("luxespack1");

    ASSERT_TRUE(m_store.ConfirmPurchase("luxespack1"));
    EXPECT_THAT(m_store.Completed(), IsEmpty());
}

TEST_F(AppStoreTest, AnswersForNothingInFlightOrUnknownProductsAreRefused) {
    m_store.Initialize(m_listener, PACKS);

    EXPECT_FALSE(m_store.ConfirmPurchase("livespack1"));
    EXPECT_FALSE(m_store.FailPurchase("livespack1", PurchaseFailureReason::UserCancelled));
    EXPECT_FALSE(m_store.SetAvailable("goldbar", false));
    EXPECT_EQ(m_store.FindProduct("goldbar"), nullptr);
    EXPECT_THAT(m_listener.m_seen, ElementsAre("set up"));
}

TEST_F(AppStoreTest, AForgottenListenerHearsNothing) {
    m_store.Initialize(m_listener, PACKS);
    Start("livespack1");
    m_store.Forget(m_listener);

    EXPECT_TRUE(m_store.ConfirmPurchase("livespack1"));
    EXPECT_THAT(m_listener.m_seen, ElementsAre("set up"));
}

} // namespace
} // namespace platform::purchasing
