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

#include "backend/dto/store/StoreItem.h"
#include "backend/gateways/GatewayTestSupport.h"
#include "backend/gateways/StoreGateway.h"
#include "engine/core/Log.h"
#include "platform/purchasing/AppStore.h"
#include "services/purchases/Purchaser.h"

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
    return StoreItemLux(1, a_subcategoryId, 7, 499);
}

// Store managers over a real store gateway and the scripted backend; real-money purchases go to the app's
// one purchaser over the process-wide app store, which the tests play.
class StoreManagerTest : public testing::Test {
protected:
    [[nodiscard]] std::unique_ptr<StoreManager> NewManager() {
        return std::make_unique<StoreManager>(std::make_shared<backend::StoreGateway>(m_harness.Context()));
    }
    [[nodiscard]] std::vector<platform::backendsdk::WireRequest> Sent() { return m_harness.Backend().Requests(); }
    // The purchases the process-wide store started during this test.
    [[nodiscard]] std::vector<std::string> StartedHere() const {
        const std::vector<std::string>& started = AppStore::Shared().Started();
        return {started.begin() + static_cast<std::ptrdiff_t>(m_startedBefore), started.end()};
    }
    [[nodiscard]] IStoreManager::Cancelled Cancel() {
        return [this] { ++m_cancels; };
    }

    engine::LogCapture m_log;
    backend::BackendHarness m_harness;
    Outcomes m_seen;
    int m_cancels{};
    std::size_t m_startedBefore{AppStore::Shared().Started().size()};
    std::unique_ptr<StoreManager> m_manager{NewManager()};
};

// Pay modes --------------------------------------------------------------------------------------------------

struct PayCase {
    std::string m_name;
    std::function<void(IStoreManager&, Outcomes&)> m_call;
    // The in-app product bought first, or nothing for a purchase paid from the wallet.
    std::optional<std::string> m_product;
    std::string m_event;
    std::string m_attributes;
    std::string m_answer;
    std::string m_gives;
};

void PrintTo(const PayCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class PayModeTest : public StoreManagerTest, public testing::WithParamInterface<PayCase> {};

TEST_P(PayModeTest, RoutesToTheWalletOrThroughThePurchaser) {
    const PayCase& row = GetParam();
    m_harness.Backend().QueueAnswer(
        row.m_event, platform::backendsdk::ScriptedAnswer::WithScriptData(engine::json::Parse(row.m_answer)));
    row.m_call(*m_manager, m_seen);

    if (row.m_product) {
        EXPECT_THAT(Sent(), IsEmpty()) << "nothing reaches the backend before the store confirms";
        EXPECT_THAT(StartedHere(), ElementsAre(*row.m_product));
        ASSERT_TRUE(AppStore::Shared().ConfirmPurchase(*row.m_product));
    } else {
        EXPECT_THAT(StartedHere(), IsEmpty());
    }
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].m_key, row.m_event);
    EXPECT_EQ(Sent()[0].AttributesText(), row.m_attributes);

    m_harness.Dispatch();
    EXPECT_THAT(m_seen.Seen(), ElementsAre(row.m_gives));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PayModeTest,
    testing::Values(
        PayCase{"DudidFromTheWallet",
                [](IStoreManager& a_store, Outcomes& a_seen) {
                    a_store.BuyDudid(DudidPack(2), PayMode::Wallet, a_seen.Ok<std::int32_t>(), a_seen.Error(), {});
                },
                std::nullopt, "Store_BuyDudid", With("Store_BuyDudid", R"("subcategoryId":2,"itemId":7,"payMode":0)"),
                R"({"dudid":140})", "ok 140"},
        PayCase{"DudidInTheMarket",
                [](IStoreManager& a_store, Outcomes& a_seen) {
                    a_store.BuyDudid(DudidPack(3), PayMode::Markets, a_seen.Ok<std::int32_t>(), a_seen.Error(), {});
                },
                "luxespack3", "Store_BuyDudid", With("Store_BuyDudid", R"("subcategoryId":3,"itemId":7,"payMode":1)"),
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
                "livespack2", "Store_BuyLives", With("Store_BuyLives", R"("subcategoryId":2,"payMode":1)"),
                R"({"extraLives":5})", "ok 5"}),
    [](const auto& a_info) { return a_info.param.m_name; });

TEST_F(StoreManagerTest, PayModeNoneBuysNothing) {
    m_manager->BuyDudid(DudidPack(1), PayMode::None, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    m_manager->BuyLives(1, PayMode::None, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    m_harness.Dispatch();

    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(StartedHere(), IsEmpty());
    EXPECT_THAT(m_seen.Seen(), IsEmpty());
    EXPECT_EQ(m_cancels, 0);
}

TEST_F(StoreManagerTest, AnUnknownPackNumberIsOnlyLogged) {
    const std::size_t pendingBefore = StoreManager::SharedPurchaser().PendingCount();
    m_manager->BuyDudid(DudidPack(4), PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    m_manager->BuyLives(0, PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());

    EXPECT_TRUE(m_log.Contains(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
    EXPECT_THAT(StartedHere(), IsEmpty());
    EXPECT_EQ(StoreManager::SharedPurchaser().PendingCount(), pendingBefore);
    EXPECT_THAT(m_seen.Seen(), IsEmpty());
}

TEST_F(StoreManagerTest, ACancelledPurchaseCallsOnlyItsCancelAndSendsNothing) {
    m_manager->BuyLives(1, PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    ASSERT_TRUE(AppStore::Shared().FailPurchase("livespack1", PurchaseFailureReason::UserCancelled));

    EXPECT_EQ(m_cancels, 1);
    EXPECT_THAT(m_seen.Seen(), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(StoreManagerTest, AFailedPurchaseGivesTheStoresTextAndSendsNothing) {
    m_manager->BuyDudid(DudidPack(1), PayMode::Markets, m_seen.Ok<std::int32_t>(), m_seen.Error(), Cancel());
    ASSERT_TRUE(AppStore::Shared().FailPurchase("luxespack1", PurchaseFailureReason::SignatureInvalid));

    EXPECT_THAT(
        m_seen.Seen(),
        ElementsAre("error OnPurchaseFailed: FAIL. Product: 'luxespack1', PurchaseFailureReason: SignatureInvalid"));
    EXPECT_THAT(Sent(), IsEmpty());
}

// The process-wide purchaser ---------------------------------------------------------------------------------

TEST_F(StoreManagerTest, APurchaseConfirmedAfterTheScreenChangedIsStillCredited) {
    store::Purchaser& purchaser = StoreManager::SharedPurchaser();
    m_manager->BuyDudid(DudidPack(1), PayMode::Markets, {}, {}, {});
    const std::size_t pending = purchaser.PendingCount();

    // The player moves on: the store screen's manager goes and the next screen builds its own.
    m_manager = NewManager();
    EXPECT_EQ(&StoreManager::SharedPurchaser(), &purchaser);
    EXPECT_EQ(purchaser.PendingCount(), pending);

    ASSERT_TRUE(AppStore::Shared().ConfirmPurchase("luxespack1"));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].AttributesText(), With("Store_BuyDudid", R"("subcategoryId":1,"itemId":7,"payMode":1)"));
    EXPECT_EQ(purchaser.PendingCount(), pending - 1);
}

TEST_F(StoreManagerTest, PurchasingIsSetUpOnceForTheApp) {
    const int requests = AppStore::Shared().InitializeRequests();
    const std::unique_ptr<StoreManager> another = NewManager();

    EXPECT_TRUE(StoreManager::SharedPurchaser().IsInitialized());
    EXPECT_EQ(AppStore::Shared().InitializeRequests(), requests);
}

// Product ids --------------------------------------------------------------------------------------------------

TEST(StoreManagerProductIdTest, PacksAreNamedByTheirNumber) {
    EXPECT_EQ(StoreManager::DudidPackProductId(1), "luxespack1");
    EXPECT_EQ(StoreManager::DudidPackProductId(3), "luxespack3");
    EXPECT_EQ(StoreManager::DudidPackProductId(4), "");
    EXPECT_EQ(StoreManager::LivesPackProductId(2), "livespack2");
    EXPECT_EQ(StoreManager::LivesPackProductId(0), "");
    EXPECT_EQ(StoreManager::LivesPackProductId(-1), "");
}

} // namespace
} // namespace services
