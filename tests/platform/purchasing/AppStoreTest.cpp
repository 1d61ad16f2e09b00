/*
 * Drives an AppStore through set-up, purchase and answer, and checks what its listener hears and
 * what its ledger remembers. Initialize connects a listener and the product list, Start puts a
 * purchase in flight, and ConfirmPurchase or FailPurchase then answers it. The listener's return
 * value decides whether a paid purchase is completed or stays pending. The ledger file outlives
 * the store object, so reopening the store over it shows what survives a restart.
 */
#include "platform/purchasing/AppStore.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SqliteDatabase.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::purchasing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Writes each answer of the store as a line and keeps the purchases it was handed.
class RecordingListener final : public IStoreListener {
public:
    void OnInitializeFailed(InitializationFailureReason a_reason) override {
        m_seen.push_back("set-up failed " + std::string(NameOf(a_reason)));
    }
    // The returned m_result settles the purchase: Complete finishes it at once, while Pending
    // leaves it owed until ConfirmPendingPurchase. The product is copied into m_purchases, so a
    // test can examine its transaction and receipt after the call.
    PurchaseProcessingResult ProcessPurchase(const Product& a_purchased) override {
        m_seen.push_back("bought " + a_purchased.Definition().m_id);
        m_purchases.push_back(a_purchased);
        return m_result;
    }
    void OnPurchaseFailed(const Product& a_product, PurchaseFailureReason a_reason) override {
        m_seen.push_back("failed " + a_product.Definition().m_id + " " + std::string(NameOf(a_reason)));
        m_purchases.push_back(a_product);
    }
    void OnInitialized(IStoreController&) override { m_seen.push_back("set up"); }

    PurchaseProcessingResult m_result{PurchaseProcessingResult::Complete};
    std::vector<std::string> m_seen;
    std::vector<Product> m_purchases;
};

const std::vector<ProductDefinition> PACKS{{"livespack1", "livespack1", ProductType::Consumable},
                                           {"luxespack1", "luxespack1", ProductType::Consumable}};

class AppStoreTest : public testing::Test {
protected:
    // FindProduct gives null for an id the store does not know, so call this after Initialize and
    // with an id from PACKS.
    void Start(std::string_view a_id) { m_store->InitiatePurchase(m_store->FindProduct(a_id)); }
    // The app starts again over the same ledger file.
    void Reopen() {
        // The old store has to go first. Assigning the new one directly would construct it while
        // the old one still had the same ledger open.
        m_store.reset();
        m_store = std::make_unique<AppStore>(m_ledger);
    }

    // The order of these members matters: the ledger path is built from the folder and the store
    // from the path. Destruction runs the other way, so the store is gone before the folder
    // object.
    tests::TemporaryFolder m_folder;
    std::filesystem::path m_ledger{m_folder.Path() / "appstore.sqlite"};
    std::unique_ptr<AppStore> m_store{std::make_unique<AppStore>(m_ledger)};
    RecordingListener m_listener;
};

TEST_F(AppStoreTest, AnswersTheSetUpAtOnceOrWhenTold) {
    m_store->Initialize(m_listener, PACKS);
    EXPECT_THAT(m_listener.m_seen, ElementsAre("set up"));

    // This store gets no ledger path and holds its set-up answer back until AnswerInitialization.
    // The second of the two calls below has nothing left to answer, so the listener hears a single
    // line.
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

TEST_F(AppStoreTest, EachStartedPurchaseHasItsOwnTransactionAndIsAnsweredOldestFirst) {
    m_store->Initialize(m_listener, PACKS);
    Start("livespack1");
    Start("luxespack1");
    Start("livespack1");

    // Answers are matched by product id. Two purchases of livespack1 are in flight here, so the
    // first confirmation takes one of them and the third answer takes the other, with the
    // luxespack1 failure in between.
    ASSERT_TRUE(m_store->ConfirmPurchase("livespack1"));
    ASSERT_TRUE(m_store->FailPurchase("luxespack1", PurchaseFailureReason::PaymentDeclined));
    ASSERT_TRUE(m_store->ConfirmPurchase("livespack1"));
    EXPECT_THAT(m_listener.m_seen,
                ElementsAre("set up", "bought livespack1", "failed luxespack1 PaymentDeclined", "bought livespack1"));
    // Started keeps the failed purchase in its list, while Completed holds just the two that were
    // paid and accepted.
    EXPECT_THAT(m_store->Started(), ElementsAre("livespack1", "luxespack1", "livespack1"));
    EXPECT_THAT(m_store->Completed(), ElementsAre("livespack1", "livespack1"));
    EXPECT_EQ(m_store->Unanswered(), 0u);

    ASSERT_THAT(m_listener.m_purchases, SizeIs(3));
    const Product& first = m_listener.m_purchases[0];
    const Product& failed = m_listener.m_purchases[1];
    const Product& second = m_listener.m_purchases[2];
    // The transaction ids are optional, so they are checked for a value before being dereferenced
    // below.
    ASSERT_TRUE(first.TransactionId() && failed.TransactionId() && second.TransactionId());
    EXPECT_NE(*first.TransactionId(), *second.TransactionId());
    EXPECT_NE(*first.TransactionId(), *failed.TransactionId());
    EXPECT_FALSE(first.Receipt().empty());
    EXPECT_NE(first.Receipt(), second.Receipt());
    EXPECT_TRUE(failed.Receipt().empty()) << "nothing was paid";
    EXPECT_FALSE(m_store->FindProduct("livespack1")->TransactionId()) << "the collection's product stays bare";
}

TEST_F(AppStoreTest, AReceiptIsGenuineOnlyForItsTransactionAndProduct) {
    m_store->Initialize(m_listener, PACKS);
    Start("livespack1");
    ASSERT_TRUE(m_store->ConfirmPurchase("livespack1"));
    // This refers into the listener's vector, so m_listener must not record another purchase while
    // the reference is in use. Reopen further down is harmless here because it does not call
    // Initialize.
    const Product& paid = m_listener.m_purchases.at(0);
    const std::string& transaction = *paid.TransactionId();

    EXPECT_TRUE(m_store->IsGenuine(transaction, paid.Receipt(), "livespack1"));
    // Each refusal changes one part of the genuine triple: the product, then the receipt by one
    // extra character, then an empty receipt, then the transaction.
    EXPECT_FALSE(m_store->IsGenuine(transaction, paid.Receipt(), "luxespack1"));
    EXPECT_FALSE(m_store->IsGenuine(transaction, paid.Receipt() + "0", "livespack1"));
    EXPECT_FALSE(m_store->IsGenuine(transaction, "", "livespack1"));
    EXPECT_FALSE(m_store->IsGenuine("transaction-made-up", paid.Receipt(), "livespack1"));

    Reopen();
    // No Initialize has run on the reopened store, so the check is answered from the ledger and
    // needs neither listener nor product list.
    EXPECT_TRUE(m_store->IsGenuine(transaction, paid.Receipt(), "livespack1")) << "receipts outlast a restart";
}

// Follows one purchase through three store lifetimes: paid but left pending, handed over again and
// then confirmed, and finally no longer handed over.
TEST_F(AppStoreTest, APurchaseLeftPendingIsHandedOverAgainAfterEverySetUpUntilConfirmed) {
    m_listener.m_result = PurchaseProcessingResult::Pending;
    m_store->Initialize(m_listener, PACKS);
    Start("luxespack1");
    ASSERT_TRUE(m_store->ConfirmPurchase("luxespack1"));
    EXPECT_THAT(m_store->Completed(), IsEmpty());
    EXPECT_EQ(m_store->PendingCount(), 1u);

    Reopen();
    RecordingListener next;
    // The second listener answers Pending as well, so being handed over again does not settle the
    // purchase by itself.
    next.m_result = PurchaseProcessingResult::Pending;
    m_store->Initialize(next, PACKS);
    EXPECT_THAT(next.m_seen, ElementsAre("set up", "bought luxespack1"));
    const Product& again = next.m_purchases.at(0);
    // The repeated purchase carries the same transaction id and receipt as the first time, which
    // lets an app recognise one it has already granted.
    EXPECT_EQ(again.TransactionId(), m_listener.m_purchases.at(0).TransactionId());
    EXPECT_EQ(again.Receipt(), m_listener.m_purchases.at(0).Receipt());

    m_store->ConfirmPendingPurchase(again);
    // A repeated confirmation changes nothing: Completed still lists the purchase once.
    m_store->ConfirmPendingPurchase(again);
    EXPECT_THAT(m_store->Completed(), ElementsAre("luxespack1"));
    Reopen();
    RecordingListener last;
    m_store->Initialize(last, PACKS);
    EXPECT_THAT(last.m_seen, ElementsAre("set up"));
}

// livespack1 is a known product but has no purchase in flight, while goldbar is not in PACKS at
// all. Either way the store reports it through the return value and the listener hears nothing.
TEST_F(AppStoreTest, AnswersForNothingInFlightOrUnknownProductsAreRefused) {
    m_store->Initialize(m_listener, PACKS);

    EXPECT_FALSE(m_store->ConfirmPurchase("livespack1"));
    EXPECT_FALSE(m_store->FailPurchase("livespack1", PurchaseFailureReason::UserCancelled));
    EXPECT_FALSE(m_store->SetAvailable("goldbar", false));
    EXPECT_EQ(m_store->FindProduct("goldbar"), nullptr);
    EXPECT_THAT(m_listener.m_seen, ElementsAre("set up"));
}

TEST_F(AppStoreTest, APaymentNoAppHearsStaysOwed) {
    m_store->Initialize(m_listener, PACKS);
    Start("livespack1");
    // The listener leaves while the purchase is in flight. The confirmation still succeeds, and
    // with nobody to process the purchase it counts as pending instead of being lost.
    m_store->Forget(m_listener);

    EXPECT_TRUE(m_store->ConfirmPurchase("livespack1"));
    EXPECT_THAT(m_listener.m_seen, ElementsAre("set up"));
    EXPECT_EQ(m_store->PendingCount(), 1u);
}

TEST_F(AppStoreTest, ALedgerRowThatIsNoPurchaseIsLeftOutWithAWarning) {
    {
        // The row is written past the store, straight into the table; the fixture's store has
        // already opened this ledger. The inner scope closes the second connection before the
        // store is reopened.
        engine::SqliteDatabase database(m_ledger);
        database.Execute("INSERT INTO purchases VALUES ('transaction-odd', 'livespack1', 'receipt-odd', 9)");
    }
    // Capturing starts before Reopen, so the warning is caught whether the ledger is read on
    // construction or during Initialize.
    const engine::LogCapture log;
    Reopen();
    m_store->Initialize(m_listener, PACKS);

    EXPECT_THAT(m_listener.m_seen, ElementsAre("set up"));
    EXPECT_FALSE(m_store->IsGenuine("transaction-odd", "receipt-odd", "livespack1"));
    EXPECT_TRUE(log.Contains("does not read as one"));
}

} // namespace
} // namespace platform::purchasing
