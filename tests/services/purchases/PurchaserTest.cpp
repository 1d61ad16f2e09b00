/*
 * Plays purchases through a Purchaser between a file-backed app store and a scripted backend, and
 * checks which callbacks run, what the backend credits and what stays owed. Buy starts a purchase,
 * Confirm has the store report it paid, and dispatching the harness delivers the backend's answer,
 * which ends as a line in m_seen. Payment and credit are separate steps, so a test can stop
 * between them, take the backend down, change the signed-in player or rebuild the app with
 * Restart. The ledger file and the preferences carry an unfinished purchase over such a restart,
 * while the callbacks of the buyer do not survive it.
 */
#include "services/purchases/Purchaser.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/backend/BackendHarness.h"
#include "backend/dto/player/ApplicationDTO.h"
#include "backend/gateways/StoreGateway.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "platform/purchasing/AppStore.h"
#include "services/purchases/BuyPacks.h"
#include "services/purchases/UncreditedPurchases.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/support/TemporaryFolder.h"

namespace store {
namespace {

using platform::backendsdk::ScriptedAnswer;
using platform::backendsdk::WireRequest;
using platform::purchasing::AppStore;
using platform::purchasing::InitializationFailureReason;
using platform::purchasing::Product;
using platform::purchasing::PurchaseFailureReason;
using platform::purchasing::PurchaseProcessingResult;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds the player by parsing JSON, as the backend's data would be. The id is spliced in
// unescaped, so it must hold no quote or backslash. The user name is the same for everyone, so
// only the id tells two players apart.
backend::AuthenticatedPlayer Player(std::string_view a_playerId) {
    return engine::json::FromJson<backend::AuthenticatedPlayer>(
        engine::json::Parse(R"({"playerId":")" + std::string(a_playerId) + R"(","userName":"mika"})"));
}

// What the pack of that id gives: the Dudid pack of its sub-category (item 7) or the lives pack of its number.
PackCredit CreditOf(std::string_view a_pack) {
    // The last character is the pack's number: 'livespack2' gives '2' - '0' = 2. The guard is
    // there for the test that buys the empty id, since back() on an empty view is undefined.
    const std::int32_t number = a_pack.empty() ? 0 : a_pack.back() - '0';
    // Only the prefix decides, so an id that does not start with "luxes", the empty one included,
    // counts as a lives pack.
    return a_pack.starts_with("luxes") ? PackCredit::Dudid(number, 7) : PackCredit::Lives(number);
}

// Counts the late credits a purchaser raises.
struct LateCredits {
    void Count() { ++m_count; }
    int m_count{};
};

// A store over a ledger file and a purchaser over it, with its gateway to a scripted backend that credits
// each genuine transaction once, as the real one does; every callback of a purchase writes what ran to one
// list. Restart() builds both again over the same ledger and preferences, as the next start of the app, whose
// stored player is signed in again only by the next SignIn.
class PurchaserTest : public testing::Test {
protected:
    PurchaserTest() {
        // The player is in place before Start hands the session to a new purchaser.
        m_session.m_logged = Player("player-1");
        // Both purchase events run the same handler, which tells them apart by the key of the
        // request.
        m_harness.Backend().SetHandler("Store_BuyLives",
                                       [this](const WireRequest& a_request) { return Credit(a_request); });
        m_harness.Backend().SetHandler("Store_BuyDudid",
                                       [this](const WireRequest& a_request) { return Credit(a_request); });
        Start();
        // Signed in in this run; a restart keeps the player stored but signed out until the next sign-in.
        m_session.RaiseLogged(backend::ApplicationDTO(*m_session.m_logged));
    }

    void Start() {
        // The store comes first because the purchaser is handed a reference to it. The path is the
        // same at each start, which is how a new store finds the ledger of the one before.
        m_store = std::make_unique<AppStore>(m_folder.Path() / "appstore.sqlite");
        m_purchaser = std::make_unique<Purchaser>(
            *m_store, std::make_unique<backend::StoreGateway>(m_harness.Context()), m_session, m_otherSignIns.Sink());
    }
    void Restart() {
        // The purchaser goes before the store it refers to. Calling Start alone would replace the
        // store while the old purchaser still pointed at it, and would open the ledger a second
        // time before the first store had closed it.
        m_purchaser.reset();
        m_store.reset();
        Start();
    }

    void Buy(std::string_view a_pack, const std::string& a_tag = "") { BuyFrom(*m_purchaser, a_pack, a_tag); }
    // The tag stands directly behind the outcome word, so tag "1" and five lives give "success1
    // 5", and no tag gives "success 5". Tests with several purchases running use it to tell whose
    // callback ran.
    void BuyFrom(Purchaser& a_purchaser, std::string_view a_pack, const std::string& a_tag = "") {
        a_purchaser.BuyPack(
            a_pack, CreditOf(a_pack),
            [this, a_tag](const std::int32_t& a_lives) {
                m_seen.push_back("success" + a_tag + " " + std::to_string(a_lives));
            },
            [this, a_tag](const std::string& a_text) { m_seen.push_back("failure" + a_tag + " " + a_text); },
            [this, a_tag] { m_seen.push_back("cancel" + a_tag); });
    }
    // Pays the purchase and then delivers the backend's answer to the credit request that follows.
    // A failed ASSERT leaves only this helper, without the dispatch; the calling test carries on.
    void Confirm(std::string_view a_pack) {
        ASSERT_TRUE(m_store->ConfirmPurchase(a_pack));
        m_harness.Dispatch();
    }
    // Empties the session without raising any event, so listeners are not told of it.
    void SignOut() { m_session.m_logged.reset(); }
    void SignIn(std::string_view a_playerId) {
        // The session holds the new player before the event goes out, so a listener that looks at
        // the session finds the same player as in the event. The dispatch then delivers the
        // answers to whatever the sign-in set off.
        m_session.m_logged = Player(a_playerId);
        m_session.RaiseLogged(backend::ApplicationDTO(*m_session.m_logged));
        m_harness.Dispatch();
    }

    // The backend's side: a pack is given once per genuine transaction; a repeat gets the same answer.
    ScriptedAnswer Credit(const WireRequest& a_request) {
        // Counted before any check, so refused and unavailable requests count too. The tests
        // compare this number with m_credited to tell asking from giving.
        ++m_creditRequests;
        // Leaves before the transaction is noted, so a payment that meets a backend that is down
        // stays uncredited and can be asked for again.
        if (m_backendDown) return ScriptedAnswer::WithErrors({{"error", "unavailable"}});
        const std::string transaction = a_request.m_attributes.value("transactionId", "");
        const std::string receipt = a_request.m_attributes.value("receipt", "");
        const bool lives = a_request.m_key == "Store_BuyLives";
        // Rebuilds the product id from the request, to be checked against the receipt:
        // Store_BuyLives with subcategoryId 2 gives "livespack2". A purchaser that sent the wrong
        // number would be refused here.
        const std::string product =
            (lives ? "livespack" : "luxespack") + std::to_string(a_request.m_attributes.value("subcategoryId", 0));
        if (!m_store->IsGenuine(transaction, receipt, product))
            return ScriptedAnswer::WithErrors({{"error", "receipt refused"}});
        // A set, so a repeated transaction adds nothing and its size is the number of distinct
        // payments credited.
        m_credited.insert(transaction);
        // The amounts are fixed per kind, 5 lives or 90 dudid, whatever the pack's number. They
        // are the numbers that show up in m_seen.
        return ScriptedAnswer::WithScriptData({{lives ? "extraLives" : "dudid", lives ? 5 : 90}});
    }

    // Declared first so that it already captures while the constructor body runs; the set-up's own
    // log line is checked by a test.
    engine::LogCapture m_log;
    tests::InstalledPreferences m_preferences;
    tests::TemporaryFolder m_folder;
    backend::BackendHarness m_harness;
    frame::test::Record m_record;
    // A purchaser that tried to navigate would hit this exception instead of passing unnoticed.
    frame::test::FakeAuthenticationManager m_session{
        m_record, []() -> frame::INavigator& { throw std::logic_error("the purchaser navigates nowhere"); }};
    // A second source of sign-ins beside the session's own event. The purchaser gets its sink at
    // construction and has to react to both.
    engine::Event<const backend::ApplicationDTO&> m_otherSignIns;
    std::unique_ptr<AppStore> m_store;
    // Declared after the store, session and harness, and therefore destroyed before them, since it
    // refers to them until its end.
    std::unique_ptr<Purchaser> m_purchaser;
    std::vector<std::string> m_seen;
    bool m_backendDown{};
    int m_creditRequests{};
    std::set<std::string> m_credited;
};

// Set-up --------------------------------------------------------------------------------------------------

TEST_F(PurchaserTest, SetsUpTheSixConsumablePacksOnce) {
    EXPECT_TRUE(m_purchaser->IsInitialized());
    EXPECT_EQ(m_store->InitializeRequests(), 1);
    EXPECT_TRUE(m_log.Contains("OnInitialized: PASS"));
    for (const std::string_view id : BuyPacks::All)
        EXPECT_NE(m_store->FindProduct(id), nullptr) << id;
}

TEST_F(PurchaserTest, BuyingBeforeTheStoreAnswersTheSetUpFailsWithTheLogLine) {
    AppStore waiting;
    // Set before the purchaser exists, because its constructor already asks the store for the
    // set-up.
    waiting.SetInitializationAnswer(AppStore::InitializationAnswer::WhenAnswered);
    Purchaser early(waiting, std::make_unique<backend::StoreGateway>(m_harness.Context()), m_session,
                    m_otherSignIns.Sink());

    BuyFrom(early, BuyPacks::LivesPack1);
    EXPECT_THAT(m_seen, ElementsAre("failure BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(m_log.Contains("BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(waiting.InitializeRequests(), 1) << "a set-up still running is not asked for again";

    waiting.AnswerInitialization();
    BuyFrom(early, BuyPacks::LivesPack1);
    // One start for two buys: the one refused during the set-up was not queued for later.
    EXPECT_THAT(waiting.Started(), ElementsAre("livespack1"));
    EXPECT_TRUE(m_log.Contains("Purchasing product asychronously: 'livespack1'"));
}

TEST_F(PurchaserTest, ABuyAfterAFailedSetUpAsksForTheSetUpAgain) {
    AppStore failing;
    // Has to be in force before the next line, whose constructor runs the first, failing set-up.
    failing.FailInitializationWith(InitializationFailureReason::AppNotKnown);
    Purchaser unset(failing, std::make_unique<backend::StoreGateway>(m_harness.Context()), m_session,
                    m_otherSignIns.Sink());
    EXPECT_FALSE(unset.IsInitialized());
    EXPECT_TRUE(m_log.Contains("OnInitializeFailed InitializationFailureReason:AppNotKnown"));

    // With no reason left, the next set-up succeeds. The buy that triggers it is still answered
    // with a failure, although the purchaser is initialized afterwards, so the player has to tap
    // again.
    failing.FailInitializationWith(std::nullopt);
    BuyFrom(unset, BuyPacks::DudidPack1);
    EXPECT_THAT(m_seen, ElementsAre("failure BuyProductID FAIL. Not initialized."));
    // One request from the constructor and one from the buy.
    EXPECT_EQ(failing.InitializeRequests(), 2);
    EXPECT_TRUE(unset.IsInitialized());
}

// Refused purchases -------------------------------------------------------------------------------------------

TEST_F(PurchaserTest, AProductTheStoreDoesNotSellFailsWithTheLogLineAndKeepsNothing) {
    // Two ways to the same message: the empty id is not found at all, while DudidPack3 is known to
    // the store but not available.
    ASSERT_TRUE(m_store->SetAvailable(BuyPacks::DudidPack3, false));
    Buy("");
    Buy(BuyPacks::DudidPack3);

    const std::string notForSale =
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";
    EXPECT_THAT(m_seen, ElementsAre("failure " + notForSale, "failure " + notForSale));
    EXPECT_TRUE(m_log.Contains(notForSale));
    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
    EXPECT_THAT(m_store->Started(), IsEmpty());
}

TEST_F(PurchaserTest, NobodySignedInBuysNothing) {
    m_session.m_logged.reset();
    Buy(BuyPacks::LivesPack1);
    EXPECT_THAT(m_seen, ElementsAre("failure BuyProductID FAIL. No player is signed in."));
    // The refusal comes before the store is involved, so no payment can arise that belongs to
    // nobody.
    EXPECT_THAT(m_store->Started(), IsEmpty());
}

// The store's answers, each to one purchase ---------------------------------------------------------------------

class PurchaserAnswerTest;

// One scenario and the state it must leave behind. The fixture is declared ahead of this struct
// because each needs the other: m_play takes the fixture, and the fixture takes this struct as its
// parameter.
struct AnswerCase {
    std::string_view m_name;
    std::function<void(PurchaserAnswerTest&)> m_play;
    std::vector<std::string> m_seen;
    // Transactions the backend credited, payments the store has done with, and purchases still owed.
    std::size_t m_credited;
    std::size_t m_completed;
    // Compared with two places: the payments the store still holds and the purchases booked in the
    // preferences. They have to agree in each row.
    std::size_t m_owed;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name with a
// failure, instead of the bytes of the struct.
void PrintTo(const AnswerCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// The table's lambdas are not members of the fixture, so the using-declarations make public the
// protected helpers and state they work with.
class PurchaserAnswerTest : public PurchaserTest, public testing::WithParamInterface<AnswerCase> {
public:
    using PurchaserTest::Buy;
    using PurchaserTest::Confirm;
    using PurchaserTest::m_backendDown;
    using PurchaserTest::m_creditRequests;
    using PurchaserTest::m_purchaser;
    using PurchaserTest::m_store;
    using PurchaserTest::Restart;
    using PurchaserTest::SignIn;
    using PurchaserTest::SignOut;
};

TEST_P(PurchaserAnswerTest, CreditsEachPaymentOnceAndAnswersOnlyItsPurchase) {
    const AnswerCase& row = GetParam();
    // Plays the whole scenario. An ASSERT that fails inside it leaves only the lambda, and the
    // checks below still run.
    row.m_play(*this);

    EXPECT_EQ(m_seen, row.m_seen);
    EXPECT_EQ(m_credited.size(), row.m_credited);
    EXPECT_EQ(m_store->Completed().size(), row.m_completed);
    EXPECT_EQ(m_store->PendingCount(), row.m_owed);
    EXPECT_EQ(UncreditedPurchases().Load().size(), row.m_owed) << "what the store is owed is what stays booked";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PurchaserAnswerTest,
    testing::Values(
        AnswerCase{"TwoTapsAndTwoConfirmsCreditTwice",
                   [](PurchaserAnswerTest& a_test) {
                       // Both taps are for one pack, so the pack's id alone cannot match a payment
                       // to its tap. The expected list shows the first confirmation answering tap
                       // 1 and the second tap 2.
                       a_test.Buy(BuyPacks::LivesPack2, "1");
                       a_test.Buy(BuyPacks::LivesPack2, "2");
                       a_test.Confirm(BuyPacks::LivesPack2);
                       a_test.Confirm(BuyPacks::LivesPack2);
                   },
                   {"success1 5", "success2 5"},
                   2,
                   2,
                   0},
        AnswerCase{"ACancelRunsOnlyItsCancelAction",
                   [](PurchaserAnswerTest& a_test) {
                       a_test.Buy(BuyPacks::LivesPack1);
                       ASSERT_TRUE(
                           a_test.m_store->FailPurchase(BuyPacks::LivesPack1, PurchaseFailureReason::UserCancelled));
                   },
                   {"cancel"},
                   0,
                   0,
                   0},
        AnswerCase{"AFailureWithoutTransactionHitsOnlyTheOldestOfItsPack",
                   [](PurchaserAnswerTest& a_test) {
                       // Three purchases run and the failure names only livespack1, with no
                       // transaction. Purchase 1 is of another pack, and 2 is older than 3, so 2
                       // fails and 1 and 3 stay pending with the purchaser. The store is owed
                       // nothing, as none was paid.
                       a_test.Buy(BuyPacks::DudidPack1, "1");
                       a_test.Buy(BuyPacks::LivesPack1, "2");
                       a_test.Buy(BuyPacks::LivesPack1, "3");
                       const Product unpaid(*a_test.m_store->FindProduct(BuyPacks::LivesPack1));
                       a_test.m_purchaser->OnPurchaseFailed(unpaid, PurchaseFailureReason::PaymentDeclined);
                       EXPECT_EQ(a_test.m_purchaser->PendingCount(), 2u);
                   },
                   {"failure2 OnPurchaseFailed: FAIL. Product: 'livespack1', PurchaseFailureReason: PaymentDeclined"},
                   0,
                   0,
                   0},
        AnswerCase{"ACreditLostIsGivenAtTheNextStartOnce",
                   [](PurchaserAnswerTest& a_test) {
                       // The first credit request fails and the buyer hears it. After the restart
                       // the count is still 1, because the stored player is not signed in yet; the
                       // sign-in then brings the credit. No success line follows, as the callbacks
                       // went with the old purchaser.
                       a_test.Buy(BuyPacks::LivesPack2);
                       a_test.m_backendDown = true;
                       a_test.Confirm(BuyPacks::LivesPack2);
                       a_test.m_backendDown = false;
                       a_test.Restart();
                       // Handed over again at the set-up, it waits for the stored player's re-login.
                       EXPECT_EQ(a_test.m_creditRequests, 1);
                       a_test.SignIn("player-1");
                       // The second sign-in must find nothing left to ask for; the row expects one
                       // credited transaction and one completed payment.
                       a_test.SignIn("player-1");
                   },
                   {R"(failure {"error":"unavailable"})"},
                   1,
                   1,
                   0}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(PurchaserTest, AConfirmationLogsItsPackAndIsOnlyDoneWithOnceCredited) {
    Buy(BuyPacks::LivesPack3);
    // Calls the store directly rather than Confirm, which would also dispatch. That leaves the
    // test between the request being sent and its answer arriving.
    ASSERT_TRUE(m_store->ConfirmPurchase(BuyPacks::LivesPack3));

    EXPECT_TRUE(m_log.Contains("ProcessPurchase: PASS. Product: 'livespack3'"));
    EXPECT_THAT(m_store->Completed(), IsEmpty()) << "paid, not yet credited";
    ASSERT_EQ(m_harness.Backend().RequestsFor("Store_BuyLives").size(), 1u);
    EXPECT_EQ(m_harness.Backend().RequestsFor("Store_BuyLives")[0].RedactedAttributes()["receipt"], "***");

    m_harness.Dispatch();
    EXPECT_THAT(m_seen, ElementsAre("success 5"));
    EXPECT_THAT(m_store->Completed(), ElementsAre("livespack3"));
    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
}

TEST_F(PurchaserTest, ACreditWaitsForItsBuyerToSignIn) {
    Buy(BuyPacks::LivesPack1);
    // Swaps the player without an event, so the payment arrives while somebody other than its
    // buyer is in the session.
    m_session.m_logged = Player("player-2");
    Confirm(BuyPacks::LivesPack1);
    EXPECT_EQ(m_creditRequests, 0) << "another player is signed in";

    SignIn("player-2");
    EXPECT_EQ(m_creditRequests, 0);

    m_session.m_logged = Player("player-1");
    // Raised through the second source, which must wake the waiting credit just as the session's
    // event does. The buyer had no answer so far, so the success callback still runs.
    m_otherSignIns.Raise(backend::ApplicationDTO(*m_session.m_logged));
    m_harness.Dispatch();
    EXPECT_THAT(m_seen, ElementsAre("success 5"));
    EXPECT_EQ(m_credited.size(), 1u);
}

TEST_F(PurchaserTest, AFailedCreditIsAskedForAgainAtTheNextSignInWithoutCallingTheBuyerAgain) {
    LateCredits lateCredits;
    const engine::Connection late =
        m_purchaser->OnLateCredit().Connect(engine::Delegate<>::Bind<&LateCredits::Count>(lateCredits));
    Buy(BuyPacks::LivesPack2);
    m_backendDown = true;
    Confirm(BuyPacks::LivesPack2);
    m_backendDown = false;
    // The failed attempt is not a late credit. Only the credit that comes after the buyer was
    // already told of the failure raises the event, in place of a success callback.
    EXPECT_EQ(lateCredits.m_count, 0);
    SignIn("player-1");

    EXPECT_THAT(m_seen, ElementsAre(R"(failure {"error":"unavailable"})"));
    EXPECT_EQ(lateCredits.m_count, 1) << "what shows the balances hears of the credit";
    EXPECT_EQ(m_credited.size(), 1u);
    EXPECT_THAT(m_store->Completed(), ElementsAre("livespack2"));
    EXPECT_TRUE(m_log.Contains("Purchaser: the backend has not credited the purchase of 'livespack2' yet"));
}

TEST_F(PurchaserTest, APaymentThatAnswersNoPurchaseStaysWithTheStore) {
    const Product pack(*m_store->FindProduct(BuyPacks::LivesPack1));
    // No Buy came before this payment, so the purchaser does not know whom to credit. Pending
    // leaves it with the store, and the backend is not asked.
    EXPECT_EQ(m_purchaser->ProcessPurchase(pack.AsPurchase("transaction-elsewhere", "receipt-elsewhere")),
              PurchaseProcessingResult::Pending);
    EXPECT_EQ(m_creditRequests, 0);
    EXPECT_TRUE(m_log.Contains("it stays pending with the app store"));
}

TEST_F(PurchaserTest, AnUnknownProductIsLoggedAndCompleted) {
    const Product goldBar({"goldbar", "goldbar"});
    // Complete, unlike Pending above, lets the store be done with the payment, as no pack matches
    // it.
    EXPECT_EQ(m_purchaser->ProcessPurchase(goldBar.AsPurchase("transaction-x", "receipt-x")),
              PurchaseProcessingResult::Complete);
    EXPECT_TRUE(m_log.Contains("ProcessPurchase: FAIL. Unrecognized product: 'goldbar'"));
}

TEST_F(PurchaserTest, ASuccessActionMayAskForTheNextPurchase) {
    // The success action buys the same pack again from inside the callback. One pending purchase
    // after the first confirmation means that the answered one is gone and the new one was kept.
    m_purchaser->BuyPack(BuyPacks::DudidPack2, PackCredit::Dudid(2, 7),
                         [this](const std::int32_t&) { Buy(BuyPacks::DudidPack2, " again"); }, {}, {});
    Confirm(BuyPacks::DudidPack2);
    EXPECT_EQ(m_purchaser->PendingCount(), 1u);
    // The sub-category 2 and item 7 are those given to PackCredit::Dudid above; they must reach
    // the backend unchanged.
    EXPECT_THAT(m_harness.Backend().RequestsFor("Store_BuyDudid")[0].AttributesText(),
                testing::HasSubstr(R"("subcategoryId":2,"itemId":7,"payMode":1)"));

    Confirm(BuyPacks::DudidPack2);
    EXPECT_THAT(m_seen, ElementsAre("success again 90"));
    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
}

TEST_F(PurchaserTest, TheStoreStopsCallingAPurchaserThatIsGone) {
    Buy(BuyPacks::LivesPack1);
    // Destroyed with a purchase running. The later confirmation has to reach neither the purchaser
    // nor its callbacks, yet the payment is kept in the store's ledger.
    m_purchaser.reset();

    EXPECT_TRUE(m_store->ConfirmPurchase(BuyPacks::LivesPack1));
    m_harness.Dispatch();
    EXPECT_THAT(m_seen, IsEmpty());
    EXPECT_EQ(m_store->PendingCount(), 1u) << "paid and owed until an app takes it";
}

} // namespace
} // namespace store
