// The lives panel's models and its countdown text, against recording managers.
#include "store/lives/LivesViewpartModel.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "store/lives/BuyLivesViewpartModel.h"
#include "store/lives/LivesCountdown.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/store/lives/RecordingStoreManager.h"

namespace store {
namespace {

using services::PayMode;

// Checks the rules behind the lives panel without any scene: the countdown's text, the purchase
// dialog's model and the panel's model. Recording managers stand in for the player and store
// services, and their requests stay open until a test answers them, so the state before, after and
// without an answer can each be looked at. This helper turns short JSON into the lives data that
// both models work on.
backend::BuyLivesDTO Lives(std::string_view a_json) {
    return engine::json::FromJson<backend::BuyLivesDTO>(engine::json::Parse(a_json));
}

// The countdown ---------------------------------------------------------------------------------------------

struct CountdownCase {
    std::string_view m_name;
    // May have a fraction or be negative, as the time left is once the life is overdue.
    double m_seconds{};
    std::string_view m_text;
};

void PrintTo(const CountdownCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class LivesCountdownTest : public testing::TestWithParam<CountdownCase> {};

TEST_P(LivesCountdownTest, ReadsAsThePanelWritesIt) {
    EXPECT_EQ(LivesCountdownText(GetParam().m_seconds), GetParam().m_text);
}

// Fractions are cut, not rounded: 7509.7 seconds read 2:05:09h and 9.9 read 9s. The leading hours
// or lone seconds are not padded, while minutes are, as in 05:09min. Hours run on past a day, so
// 26 * 3600 + 61 gives 26:01:01h, and a time already past reads 0s.
INSTANTIATE_TEST_SUITE_P(Table, LivesCountdownTest,
                         testing::Values(CountdownCase{"Hours", 2 * 3600 + 5 * 60 + 9.7, "2:05:09h"},
                                         CountdownCase{"Minutes", 5 * 60 + 9.2, "05:09min"},
                                         CountdownCase{"Seconds", 9.9, "9s"},
                                         CountdownCase{"ADayIsTwentyFourHours", 24 * 3600, "24:00:00h"},
                                         CountdownCase{"MoreThanADay", 26 * 3600 + 61, "26:01:01h"},
                                         CountdownCase{"Past", -3, "0s"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The purchase dialog's model ----------------------------------------------------------------------------------

struct WalletCase {
    std::string_view m_name;
    std::string_view m_lives;
    // Counted from zero, as an index into livesPrices.
    int m_pack{};
    bool m_walletPays{};
    // Kept apart from m_walletPays because the wallet can refuse for two reasons: too little
    // money, or no price at all.
    bool m_hasPrice{};
};

void PrintTo(const WalletCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class BuyLivesWalletTest : public testing::TestWithParam<WalletCase> {};

TEST_P(BuyLivesWalletTest, TheWalletPaysWhatItHolds) {
    const WalletCase& row = GetParam();
    test::RecordingStoreManager store;
    const BuyLivesViewpartModel dialog(store, row.m_pack, Lives(row.m_lives), {}, {});
    EXPECT_EQ(dialog.CanPayFromWallet(), row.m_walletPays);
    EXPECT_EQ(dialog.Price().has_value(), row.m_hasPrice);
}

// Pack 1 costs 5, so 4.99 fails and exactly 5 passes. In the last row index 2 lies past a list of
// two prices: there is no price, and even 20 in the wallet can't pay.
INSTANTIATE_TEST_SUITE_P(
    Table, BuyLivesWalletTest,
    testing::Values(WalletCase{"BelowThePrice", R"({"moneyPending":4.99,"livesPrices":[1,5,10]})", 1, false, true},
                    WalletCase{"EqualToThePrice", R"({"moneyPending":5,"livesPrices":[1,5,10]})", 1, true, true},
                    WalletCase{"AbovePrice", R"({"moneyPending":20,"livesPrices":[1,5,10]})", 2, true, true},
                    WalletCase{"PackWithoutAPrice", R"({"moneyPending":20,"livesPrices":[1,5]})", 2, false, false}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

class BuyLivesViewpartModelTest : public testing::Test {
protected:
    // Handed out as a shared pointer so that a test can drop the dialog while its purchase is
    // still open.
    [[nodiscard]] std::shared_ptr<BuyLivesViewpartModel> Dialog(int a_pack, std::string_view a_lives) {
        return std::make_shared<BuyLivesViewpartModel>(
            m_store, a_pack, Lives(a_lives), [] {}, [] {});
    }
    // Writes each ending into m_seen as text, so one comparison shows which callbacks ran, how
    // often, in what order and with what number.
    void Buy(BuyLivesViewpartModel& a_dialog) {
        a_dialog.Buy([this](std::int32_t a_lives) { m_seen.push_back("success " + std::to_string(a_lives)); },
                     [this] { m_seen.emplace_back("failure"); }, [this] { m_seen.emplace_back("cancel"); });
    }

    engine::LogCapture m_log;
    test::RecordingStoreManager m_store;
    std::vector<std::string> m_seen;
};

TEST_F(BuyLivesViewpartModelTest, WithoutAPayModeNothingIsBought) {
    const auto dialog = Dialog(0, R"({"livesPrices":[1,5,10]})");
    EXPECT_EQ(dialog->PayingMode().Value(), PayMode::None);
    // Without a mode the call does nothing at all: no purchase reaches the store and not even the
    // failure callback runs.
    Buy(*dialog);
    EXPECT_TRUE(m_store.Purchases().empty());
    EXPECT_TRUE(m_seen.empty());
}

TEST_F(BuyLivesViewpartModelTest, BuysThePackNumberedFromOneInTheChosenMode) {
    const auto dialog = Dialog(1, R"({"livesPrices":[1,5,10]})");
    dialog->ChangePayingMode(PayMode::Markets);
    Buy(*dialog);
    ASSERT_EQ(m_store.Purchases().size(), 1u);
    // Index 1 in the dialog becomes pack 2 at the store, which counts from one.
    EXPECT_EQ(m_store.Purchases()[0].m_pack, 2);
    EXPECT_EQ(m_store.Purchases()[0].m_payMode, PayMode::Markets);

    // Fires all three endings on one purchase just to check that each is wired to its own
    // callback. The failure's callback takes no text, so the log is where the reason can be found.
    m_store.Purchases()[0].m_success(5);
    m_store.Purchases()[0].m_failure("receipt refused");
    m_store.Purchases()[0].m_cancel();
    EXPECT_EQ(m_seen, (std::vector<std::string>{"success 5", "failure", "cancel"}));
    EXPECT_TRUE(m_log.Contains("receipt refused")) << "the failure's text is logged";
}

TEST_F(BuyLivesViewpartModelTest, APackWithoutAPriceFailsAtOnce) {
    const auto dialog = Dialog(2, R"({"livesPrices":[1]})");
    // A mode is chosen so that the missing price is the reason for the failure; with none chosen,
    // Buy would stay silent.
    dialog->ChangePayingMode(PayMode::Wallet);
    Buy(*dialog);
    EXPECT_TRUE(m_store.Purchases().empty());
    EXPECT_EQ(m_seen, std::vector<std::string>{"failure"});
}

TEST_F(BuyLivesViewpartModelTest, AnAnswerAfterTheDialogIsGoneRunsNothing) {
    auto dialog = Dialog(0, R"({"livesPrices":[1,5,10]})");
    dialog->ChangePayingMode(PayMode::Wallet);
    Buy(*dialog);
    // Drops the dialog while the store still holds its callbacks. The late success must then do
    // nothing, neither touching the destroyed model nor reaching the caller.
    dialog.reset();
    m_store.Purchases()[0].m_success(1);
    EXPECT_TRUE(m_seen.empty());
}

// The panel's model ----------------------------------------------------------------------------------------------

TEST(LivesViewpartModelTest, PublishesTheLivesAnsweredAndOpensTheDialogOfTheSelectedPack) {
    home::test::RecordingPlayerManager player;
    test::RecordingStoreManager store;
    int closes = 0;
    LivesViewpartModel lives(FromView::Home, player, store, {}, {}, [&closes] { ++closes; });
    lives.GetBuyLivesDTO();
    ASSERT_FALSE(lives.BuyLivesDTO().Value().has_value());
    player.AnswerLives(Lives(R"({"lives":2,"extraLives":3,"livesPrices":[1,5,10]})"));
    ASSERT_TRUE(lives.BuyLivesDTO().Value().has_value());
    EXPECT_EQ(lives.BuyLivesDTO().Value()->TotalLives(), 5);

    lives.SetSelectedItem(2);
    const std::shared_ptr<BuyLivesViewpartModel> dialog = lives.BuyLivesModel();
    // ProductId keeps the index counted from zero; the shift to the store's numbering happens when
    // buying.
    EXPECT_EQ(dialog->ProductId(), 2);
    // The dialog gets the data the panel has published: 2 lives and 3 extra make 5.
    EXPECT_EQ(dialog->BuyLivesData().TotalLives(), 5);

    lives.Close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(lives.HasCloseAction());
}

TEST(LivesViewpartModelTest, AFailedRequestIsLogged) {
    const engine::LogCapture log;
    home::test::RecordingPlayerManager player;
    test::RecordingStoreManager store;
    LivesViewpartModel lives(FromView::TournamentIntro, player, store, {}, {}, {});
    lives.GetBuyLivesDTO();
    player.FailLives("lives unavailable");
    EXPECT_TRUE(log.Contains("lives unavailable"));
    EXPECT_FALSE(lives.BuyLivesDTO().Value().has_value());
    EXPECT_FALSE(lives.HasCloseAction());
    // No close action was given, so this passes if Close returns without throwing.
    lives.Close();
}

// A life the backend credits on a re-send, after its buyer was told the purchase failed, changes what the
// panel shows.
TEST(LivesViewpartModelLateCreditTest, ACreditThatComesAfterItsPurchaseFailedAsksForTheDataAgain) {
    home::test::RecordingPlayerManager player;
    test::RecordingStoreManager store;
    LivesViewpartModel lives(FromView::TournamentIntro, player, store, {}, {}, {});
    lives.GetBuyLivesDTO();
    player.AnswerLives(Lives(R"({"lives":0,"extraLives":0,"livesPrices":[1,5,10]})"));

    store.RaiseLateCredit();
    // The first call is the request made above, the second the one the late credit sets off, with
    // no one asking the model for it.
    EXPECT_EQ(player.Calls(), (std::vector<std::string>{"GetBuyLivesInfo", "GetBuyLivesInfo"}));
    player.AnswerLives(Lives(R"({"lives":0,"extraLives":1,"livesPrices":[1,5,10]})"));
    // The new answer replaces the first one: the total goes from 0 to 0 + 1 = 1.
    EXPECT_EQ(lives.BuyLivesDTO().Value()->TotalLives(), 1);
}

} // namespace
} // namespace store
