/*
 * Runs StoreManager over a real StoreGateway and a scripted backend, with an AppStore whose
 * purchases the tests confirm or fail by hand. A wallet purchase sends its request within the
 * call, while a market purchase goes to the shared Purchaser, starts in the AppStore and reaches
 * the backend once it is confirmed. Backend answers are delivered by m_harness.Dispatch(), whereas
 * store failures and cancels arrive at once. Results are read as text from m_seen, "ok ..." or
 * "error ...", and cancels are counted in m_cancels.
 */
#include "services/managers/StoreManager.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/dto/store/PimboAccessories.h"
#include "backend/dto/store/StoreItem.h"
#include "tests/backend/gateways/GatewayTestSupport.h"
#include "backend/gateways/StoreGateway.h"
#include "backend/dto/player/ApplicationDTO.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "tests/platform/localization/ScopedLocalization.h"
#include "platform/purchasing/AppStore.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/support/InstalledPreferences.h"
#include "services/purchases/Purchaser.h"
#include "tests/frame/analytics/InstalledAnalytics.h"

namespace services {
namespace {

using backend::Outcomes;
using backend::StoreItemLux;
using backend::With;
using platform::purchasing::AppStore;
using platform::purchasing::PurchaseFailureReason;
using testing::ElementsAre;
using testing::IsEmpty;

// A Dudid pack of the given sub-category, item 7.
StoreItemLux DudidPack(int a_subcategoryId) {
    // The sub-category doubles as the pack number: DudidPack(3) is sold in the market as
    // luxespack3 and is sent as subcategoryId 3, itemId 7.
    return StoreItemLux(1, a_subcategoryId, 7, 499);
}

backend::AuthenticatedPlayer SignedInPlayer() {
    return engine::json::FromJson<backend::AuthenticatedPlayer>(engine::json::Parse(R"({"playerId":"player-1"})"));
}

// Store managers over a real store gateway and the scripted backend; real-money purchases go to the app's
// one purchaser, over its own store gateway and an app store the tests play.
class StoreManagerTest : public testing::Test {
protected:
    StoreManagerTest() {
        // m_logged has to be filled first, because the next line dereferences it to build the DTO.
        // The members are already constructed here, so the purchaser exists when the login is
        // raised.
        m_session.m_logged = SignedInPlayer();
        m_session.RaiseLogged(backend::ApplicationDTO(*m_session.m_logged));
    }

    [[nodiscard]] std::unique_ptr<StoreManager> NewManager() {
        // Each manager gets a gateway of its own but shares m_purchaser, which is what lets a
        // pending purchase outlive the manager that began it.
        return std::make_unique<StoreManager>(std::make_shared<backend::StoreGateway>(m_harness.Context()),
                                              m_purchaser);
    }
    // Returns a copy taken at the moment of the call, so a test calls it again after every step
    // that may send something.
    [[nodiscard]] std::vector<platform::backendsdk::WireRequest> Sent() { return m_harness.Backend().Requests(); }
    [[nodiscard]] IStoreManager::Cancelled Cancel() {
        // The callback writes to the fixture through this, so it must not be run after the test
        // has ended.
        return [this] { ++m_cancels; };
    }

    engine::LogCapture m_log;
    tests::InstalledPreferences m_preferences;
    // Declared ahead of the purchaser and the manager because both build gateways on its
    // Context(). Members are destroyed in reverse order, so the harness also outlives them.
    backend::BackendHarness m_harness;
    Outcomes m_seen;
    int m_cancels{};
    frame::test::Record m_record;
    // The navigator factory throws, so a test in which the session asks for a navigator does not
    // pass unnoticed.
    frame::test::FakeAuthenticationManager m_session{
        m_record, []() -> frame::INavigator& { throw std::logic_error("the store navigates nowhere"); }};
    engine::Event<const backend::ApplicationDTO&> m_logins;
    AppStore m_store;
    // Must come before m_manager, whose initializer calls NewManager() and reads this pointer.
    std::shared_ptr<store::Purchaser> m_purchaser{std::make_shared<store::Purchaser>(
        m_store, std::make_unique<backend::StoreGateway>(m_harness.Context()), m_session, m_logins.Sink())};
    std::unique_ptr<StoreManager> m_manager{NewManager()};
};

// Pay modes --------------------------------------------------------------------------------------------------

struct PayCase {
    // Also serves as the test's name suffix, so it has to be unique in the table and made of
    // letters, digits or underscores.
    std::string m_name;
    // Makes the purchase under test and hooks the outcome recorder to its success and error
    // callbacks.
    std::function<void(IStoreManager&, Outcomes&)> m_call;
    // The in-app product bought first, or nothing for a purchase paid from the wallet.
    std::optional<std::string> m_product;
    // Used twice: as the key the scripted answer is queued under and as the key the sent request
    // must carry.
    std::string m_event;
    // The attributes sent, up to the store's transaction id of a market purchase.
    std::string m_attributes;
    // Script data of the backend's answer, as JSON text that the test parses.
    std::string m_answer;
    // The single entry m_seen must hold after the dispatch, for example "ok 140" for the answer
    // {"dudid":140}.
    std::string m_gives;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PayCase's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const PayCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class PayModeTest : public StoreManagerTest, public testing::WithParamInterface<PayCase> {};

TEST_P(PayModeTest, RoutesToTheWalletOrThroughThePurchaser) {
    const PayCase& row = GetParam();
    // Queued before the purchase, since a wallet purchase sends its request inside the call below.
    m_harness.Backend().QueueAnswer(
        row.m_event, platform::backendsdk::ScriptedAnswer::WithScriptData(engine::json::Parse(row.m_answer)));
    row.m_call(*m_manager, m_seen);

    if (row.m_product) {
        // The order of these checks matters: they show that the market request is held back until
        // ConfirmPurchase, after which exactly one request must exist.
        EXPECT_THAT(Sent(), IsEmpty()) << "nothing reaches the backend before the store confirms";
        EXPECT_THAT(m_store.Started(), ElementsAre(*row.m_product));
        ASSERT_TRUE(m_store.ConfirmPurchase(*row.m_product));
    } else {
        EXPECT_THAT(m_store.Started(), IsEmpty());
    }
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].m_key, row.m_event);
    // A prefix match is enough for both kinds of row. Market rows stop inside the transaction id,
    // which is made during the run, while wallet rows give the whole text.
    EXPECT_THAT(Sent()[0].AttributesText(), testing::StartsWith(row.m_attributes));

    m_harness.Dispatch();
    // ElementsAre also rules out a second callback, so a purchase that reported both success and
    // error would fail here.
    EXPECT_THAT(m_seen.Seen(), ElementsAre(row.m_gives));
}

// PayMode::Wallet is sent as payMode 0 and PayMode::Markets as 1. Traced for DudidInTheMarket:
// DudidPack(3) starts luxespack3, confirming it sends subcategoryId 3, itemId 7, payMode 1 and a
// transaction id, and the answer {"dudid":900} is seen as "ok 900".
INSTANTIATE_TEST_SUITE_P(
    Table, PayModeTest,
    testing::Values(
        PayCase{"DudidFromTheWallet",
                [](IStoreManager& a_store, Outcomes& a_seen) {
                    a_store.BuyDudid(DudidPack(2), PayMode::Wallet, a_seen.Ok<std::int32_t>(), a_seen.Error(), {});
                },
                std::nullopt, "Store_BuyDudid", With("Store_BuyDudid", R"("subcategoryId":2,"itemId":7,"payMode":0)"),
                R"({"dudid":140})", "ok 140"},
        PayCase{
            "DudidInTheMarket",
            [](IStoreManager& a_store, Outcomes& a_seen) {
                a_store.BuyDudid(DudidPack(3), PayMode::Markets, a_seen.Ok<std::int32_t>(), a_seen.Error(), {});
            },
            "luxespack3", "Store_BuyDudid",
            R"({"eventKey":"Store_BuyDudid","subcategoryId":3,"itemId":7,"payMode":1,"transactionId":"transaction-)",
            R"({"dudid":900})", "ok 900"},
        PayCase{"LivesFromTheWallet",
                [](IStoreManager& a_store, Outcomes& a_seen) {
                    a_store.BuyLives(1, PayMode::Wallet, a_seen.Ok<std::int32_t>(), a_seen.Error(), {});
                },
                std::nullopt, "Store_BuyLives", With("Store_BuyLives", R"("subcategoryId":1,"payMode":0)"),
                R"({"extraLives":3})", "ok 3"},
        PayCase{"LivesInTheMarket",
                [](IStoreManager& a_store, Outcomes& a_seen) {
                    a_store.BuyLives(2, PayMode::Markets, a_seen.Ok<std::int32_t>(), a_seen.Error(), {});
                },
                "livespack2", "Store_BuyLives",
                R"({"eventKey":"Store_BuyLives","subcategoryId":2,"payMode":1,"transactionId":"transaction-)",
                R"({"extraLives":5})", "ok 5"}),
    [](const auto& a_info) { return a_info.param.m_name; });

TEST_F(StoreManagerTest, PayModeNoneBuysNothing) {
    m_manager->BuyDudid(DudidPack(1), PayMode::None, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    m_manager->BuyLives(1, PayMode::None, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    // Delivers whatever might be waiting, so the empty results below also cover answers that would
    // come late.
    m_harness.Dispatch();

    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(m_store.Started(), IsEmpty());
    EXPECT_THAT(m_seen.Seen(), IsEmpty());
    EXPECT_EQ(m_cancels, 0);
}

// Tries one number above the Dudid packs, 4, and one below the lives packs, 0. Neither has a
// product id, so the purchaser reports the error during the call, with no dispatch, and keeps
// nothing pending.
TEST_F(StoreManagerTest, AnUnknownPackNumberFailsWithThePurchasersLine) {
    m_manager->BuyDudid(DudidPack(4), PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    m_manager->BuyLives(0, PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());

    const std::string notForSale =
        "error BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";
    EXPECT_THAT(m_seen.Seen(), ElementsAre(notForSale, notForSale));
    EXPECT_THAT(m_store.Started(), IsEmpty());
    EXPECT_EQ(m_purchaser->PendingCount(), 0u);
}

TEST_F(StoreManagerTest, ACancelledPurchaseCallsOnlyItsCancelAndSendsNothing) {
    m_manager->BuyLives(1, PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    // UserCancelled is the one failure reason here that goes to the cancel callback and leaves the
    // error callback silent.
    ASSERT_TRUE(m_store.FailPurchase("livespack1", PurchaseFailureReason::UserCancelled));

    EXPECT_EQ(m_cancels, 1);
    EXPECT_THAT(m_seen.Seen(), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(StoreManagerTest, AFailedPurchaseGivesTheStoresTextAndSendsNothing) {
    m_manager->BuyDudid(DudidPack(1), PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    // A reason other than a cancel goes to the error callback, with the product id and the
    // reason's name in the text.
    ASSERT_TRUE(m_store.FailPurchase("luxespack1", PurchaseFailureReason::SignatureInvalid));

    EXPECT_THAT(
        m_seen.Seen(),
        ElementsAre("error OnPurchaseFailed: FAIL. Product: 'luxespack1', PurchaseFailureReason: SignatureInvalid"));
    EXPECT_THAT(Sent(), IsEmpty());
}

// The app's one purchaser ----------------------------------------------------------------------------------------

TEST_F(StoreManagerTest, APurchaseConfirmedAfterTheScreenChangedIsStillCredited) {
    // The callbacks are left empty on purpose: the request must go out after the confirmation even
    // when nobody listens for the result.
    m_manager->BuyDudid(DudidPack(1), PayMode::Markets, {}, {}, {});

    // The player moves on: the store screen's manager goes and the next screen builds its own.
    m_manager = NewManager();
    // The pending purchase is kept by the purchaser, so replacing the manager leaves the count at
    // 1.
    EXPECT_EQ(m_purchaser->PendingCount(), 1u);

    ASSERT_TRUE(m_store.ConfirmPurchase("luxespack1"));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_THAT(Sent()[0].AttributesText(),
                testing::StartsWith(R"({"eventKey":"Store_BuyDudid","subcategoryId":1,"itemId":7,"payMode":1,)"));
}

TEST_F(StoreManagerTest, WithoutAPurchaserAMarketPurchaseFailsAndAWalletOneStillGoes) {
    // The error below appears only if this pointer was the last owner. The manager therefore does
    // not keep the purchaser alive, and whoever creates one must hold it for as long as market
    // purchases should work.
    m_purchaser.reset();
    m_manager->BuyLives(2, PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    EXPECT_THAT(m_seen.Seen(),
                ElementsAre("error StoreManager: no purchaser runs in this app; nothing is bought in the market"));

    m_manager->BuyLives(2, PayMode::Wallet, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    // The count of one also shows that the failed market purchase sent nothing. No answer is
    // dispatched, because only the sending matters here.
    EXPECT_EQ(Sent().size(), 1u);
}

// Wearing ------------------------------------------------------------------------------------------------------

TEST_F(StoreManagerTest, DressingSendsTheEquipAnalyticsAndTheFilledSlotsTopBottomPet) {
    // The expected action names are built from localized texts, so the fixture language has to be
    // in place before DressAccessories runs.
    const platform::ScopedLocalization localization{"tests/frame/analytics/fixtures", "English"};
    frame::test::InstalledAnalytics analytics;
    m_harness.Backend().QueueAnswer("Store_DressAccessories", platform::backendsdk::ScriptedAnswer::WithScriptData(
                                                                  engine::json::Parse(R"({"ok":true})")));
    // The slots are top, bottom and pet, with the bottom left empty to show that it is skipped.
    const backend::PimboAccessories worn(backend::StoreItemIdentifier(3, 2, 4), std::nullopt,
                                         backend::StoreItemIdentifier(3, 1, 7));

    m_manager->DressAccessories(worn, m_seen.Ok<bool>(), m_seen.Error());

    // One line per filled slot: two lines for three slots, none for the empty bottom.
    EXPECT_THAT(analytics.Lines(), ElementsAre(testing::HasSubstr("action=\"BotonEquiparGorrarojaTop\""),
                                               testing::HasSubstr("action=\"BotonEquiparPerrofielMascota\"")));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].m_key, "Store_DressAccessories");
    // The items follow slot order, not id order: sub-category 2 (top) comes before sub-category 1
    // (pet). The empty slot leaves no null entry in the array.
    EXPECT_EQ(Sent()[0].AttributesText(),
              With("Store_DressAccessories", R"("accessories":{"items":[{"categoryId":3,"subcategoryId":2,"itemId":4},)"
                                             R"({"categoryId":3,"subcategoryId":1,"itemId":7}]})"));
    m_harness.Dispatch();
    EXPECT_THAT(m_seen.Seen(), ElementsAre("ok true"));
}

// Product ids --------------------------------------------------------------------------------------------------

TEST(StoreManagerProductIdTest, PacksAreNamedByTheirNumber) {
    // Dudid packs run from 1 to 3. A number outside the range, such as 4, 0 or -1, gives an empty
    // id instead of throwing, and a market purchase then fails as not for sale.
    EXPECT_EQ(StoreManager::DudidPackProductId(1), "luxespack1");
    EXPECT_EQ(StoreManager::DudidPackProductId(3), "luxespack3");
    EXPECT_EQ(StoreManager::DudidPackProductId(4), "");
    EXPECT_EQ(StoreManager::LivesPackProductId(2), "livespack2");
    EXPECT_EQ(StoreManager::LivesPackProductId(0), "");
    EXPECT_EQ(StoreManager::LivesPackProductId(-1), "");
}

} // namespace
} // namespace services
