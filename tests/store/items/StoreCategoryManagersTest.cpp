// The store's category managers: the accessory order and the purchases with their profile refresh.
#include "store/items/StoreAccessoryManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "store/items/StoreLuxPackManager.h"
#include "store/items/StorePowerUpManager.h"
#include "tests/store/items/StoreScreenFixture.h"

namespace store {
namespace {

using backend::StoreItemAccessory;
using services::PayMode;
using State = StoreItemAccessoryState;
using test::Accessory;

// The accessory order --------------------------------------------------------------------------------------

std::vector<std::string> Ordered(const std::vector<StoreItemAccessory>& a_accessories) {
    // Turning the sorted accessories into text lets one comparison check both their order and
    // their content.
    std::vector<std::string> names;
    for (const auto& accessory : StoreAccessoryManager::SyncronizeAccessories(ShareItems(a_accessories))) {
        // An accessory made with Accessory(2, 4, 30, State::Equiped) reads "3:30#4": the state's
        // number, the price cut to a whole number, and the item id. The sub-category is left out,
        // so it can't be told from a failure here.
        names.push_back(std::to_string(static_cast<int>(accessory->State())) + ":" +
                        std::to_string(static_cast<int>(accessory->Price())) + "#" +
                        std::to_string(accessory->ItemId()));
    }
    return names;
}

// The state's number counts down (3, 2, 1, 0) and outweighs the price: item 4 costs the most at 30
// and still leads. Within state 1 the price counts up, so item 5 at 3 comes before item 2 at 5.
TEST(StoreAccessoryManagerTest, WornAndOwnedComeFirstAndTheCheapestFirstWithinAState) {
    EXPECT_EQ(Ordered({Accessory(2, 1, 10, State::Locked), Accessory(2, 2, 5, State::Available),
                       Accessory(2, 3, 20, State::Bought), Accessory(2, 4, 30, State::Equiped),
                       Accessory(2, 5, 3, State::Available)}),
              (std::vector<std::string>{"3:30#4", "2:20#3", "1:3#5", "1:5#2", "0:10#1"}));
}

// The ids 7, 2, 9 run neither up nor down, so breaking a tie by id would fail here. The sort has
// to be stable.
TEST(StoreAccessoryManagerTest, EqualStateAndPriceKeepTheServersOrder) {
    EXPECT_EQ(Ordered({Accessory(1, 7, 5, State::Available), Accessory(1, 2, 5, State::Available),
                       Accessory(1, 9, 5, State::Available)}),
              (std::vector<std::string>{"1:5#7", "1:5#2", "1:5#9"}));
}

// Purchases ------------------------------------------------------------------------------------------------

struct PurchaseCase {
    // Doubles as the test's name suffix, which googletest limits to letters, digits and
    // underscores and wants unique within the suite.
    std::string_view m_name;
    // The managers take different arguments, so each row wraps its own call and receives only the
    // two callbacks from the fixture.
    std::function<void(StoreViewModel&, PurchaseSuccess, PurchaseFailure)> m_buy;
    std::string_view m_call;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PurchaseCase. Without it a failing row is printed as raw bytes.
void PrintTo(const PurchaseCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class StorePurchaseTest : public test::StoreScreenFixture, public testing::WithParamInterface<PurchaseCase> {
protected:
    // A starting balance of 400 lets the tests tell the old profile from the refreshed one, which
    // holds 250.
    void SetUp() override { Player().AnswerProfile(test::Profile(400)); }

    // Buys through the row's manager and keeps what is reported.
    void Buy() {
        GetParam().m_buy(
            Model(),
            [this](std::int32_t a_answer) {
                m_reported.push_back("success " + std::to_string(a_answer));
                // Read inside the callback, because what counts is the balance a caller sees at
                // the moment of the report.
                m_dudidWhenReported = Model().ProfileData().Value()->Dudid();
            },
            [this] { m_reported.emplace_back("failure"); });
    }
    // Buy() has to run first, since back() needs at least one recorded purchase.
    [[nodiscard]] test::ScriptedStoreManager::Purchase& Purchase() { return Store().Purchases().back(); }

    std::vector<std::string> m_reported{};
    int m_dudidWhenReported{};
};

TEST_P(StorePurchaseTest, SendsTheItemsPurchase) {
    Buy();
    EXPECT_EQ(Store().Calls(), std::vector<std::string>{std::string(GetParam().m_call)});
    EXPECT_TRUE(m_reported.empty());
}

TEST_P(StorePurchaseTest, RefreshesTheProfileBeforeReportingTheAnswer) {
    Buy();
    Purchase().m_success(7);
    EXPECT_EQ(Player().Calls().back(), "GetMyProfile");
    // The store has answered, but the profile request is still open, so the report has to wait for
    // it.
    EXPECT_TRUE(m_reported.empty());
    Player().AnswerProfile(test::Profile(250));
    EXPECT_EQ(m_reported, std::vector<std::string>{"success 7"});
    EXPECT_EQ(m_dudidWhenReported, 250);
}

TEST_P(StorePurchaseTest, AFailedRefreshStillReportsThePurchaseAndLogsIt) {
    Buy();
    Purchase().m_success(7);
    Player().FailProfile("profile down");
    EXPECT_EQ(m_reported, std::vector<std::string>{"success 7"});
    // The refresh brought nothing, so the caller sees the balance from SetUp, while the answer 7
    // still arrives as a success.
    EXPECT_EQ(m_dudidWhenReported, 400);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "the purchase went through"));
}

TEST_P(StorePurchaseTest, AFailureIsLoggedAndReportedWithoutItsText) {
    Buy();
    // Counted after Buy(), so only a request set off by the failure itself could change the
    // number.
    const std::size_t profileRequests = Player().Calls().size();
    Purchase().m_failure("not enough Dudid");
    // The failure callback takes no arguments, so the server's text can reach only the log.
    EXPECT_EQ(m_reported, std::vector<std::string>{"failure"});
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Log, "not enough Dudid"));
    EXPECT_EQ(Player().Calls().size(), profileRequests);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StorePurchaseTest,
    testing::Values(PurchaseCase{"DudidFromTheWallet",
                                 [](StoreViewModel& a_model, PurchaseSuccess a_success, PurchaseFailure a_failure) {
                                     // The empty last argument is the cancel action, which these
                                     // rows never run.
                                     a_model.LuxPackManager().Buy(test::Lux(2, 1), PayMode::Wallet, a_success,
                                                                  a_failure, {});
                                 },
                                 "BuyDudid 2 1 1"},
                    PurchaseCase{"PowerUps",
                                 [](StoreViewModel& a_model, PurchaseSuccess a_success, PurchaseFailure a_failure) {
                                     a_model.PowerUpManager().Buy(test::PowerUp(3, 1), 2, a_success, a_failure);
                                 },
                                 "BuyPowerUp 3 1 2"},
                    PurchaseCase{"Accessory",
                                 [](StoreViewModel& a_model, PurchaseSuccess a_success, PurchaseFailure a_failure) {
                                     a_model.AccessoryManager().Buy(test::Accessory(2, 4), a_success, a_failure);
                                 },
                                 "BuyAccessory 2 4 1"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// A separate fixture, because only the Dudid purchase takes a pay mode and a cancel action.
class StoreLuxPackPurchaseTest : public test::StoreScreenFixture {};

TEST_F(StoreLuxPackPurchaseTest, AnAppStoreCancelOnlyRunsTheCancelAction) {
    std::vector<std::string> reported;
    Model().LuxPackManager().Buy(
        test::Lux(1, 1), PayMode::Markets, [&reported](std::int32_t) { reported.emplace_back("success"); },
        [&reported] { reported.emplace_back("failure"); }, [&reported] { reported.emplace_back("cancel"); });
    // Asserted rather than expected: without a market purchase the cancel below would prove
    // nothing.
    ASSERT_EQ(Store().Purchases().back().m_payMode, PayMode::Markets);
    const std::size_t profileRequests = Player().Calls().size();
    Store().Purchases().back().m_cancel();
    EXPECT_EQ(reported, std::vector<std::string>{"cancel"});
    EXPECT_EQ(Player().Calls().size(), profileRequests);
}

} // namespace
} // namespace store
