// The lives purchase dialog over its shipped template, opened from the lives panel: the wallet's rule, the
// pay-mode looks, the purchase's three endings and what follows a confirmed purchase by the panel's origin.
#include "store/lives/BuyLivesViewpart.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "frame/notices/PopUpUIComponent.h"
#include "tests/store/lives/LivesPanelScene.h"

namespace store {
namespace {

using engine::ui::Image;
using services::PayMode;

// Drives the lives purchase dialog by clicks in a running scene and checks its texts, sprites and
// button states, what the store was asked for, and what each ending leaves on screen. OpenDialog
// answers the panel's lives request, pages to a pack and presses Buy; BuyWith then picks a pay
// mode, presses Continue and returns the recorded purchase. Nothing ends a purchase by itself: a
// test calls that record's success, failure or cancel callback and steps the runtime before
// looking at the result. The wallet, pay-mode and origin rules run as tables, one row per case.
std::shared_ptr<engine::Sprite> LivesSprite(std::string_view a_name) {
    return engine::AssetResolver::Resolve<engine::Sprite>(std::string(LIVES_SPRITE_FOLDER) + std::string(a_name));
}

class BuyLivesViewpartTest : public test::LivesPanelScene {
protected:
    // The panel from a_from with the lives given, paged to a_pack, and its purchase dialog opened.
    void OpenDialog(FromView a_from, int a_pack, std::string_view a_lives) {
        LivesViewpart& panel = OpenPanel(a_from);
        // Kept because OpenDialog returns nothing, yet some tests still page the panel or ask it
        // for its open dialog afterwards.
        m_panel = panel;
        AnswerLives(a_lives);
        // The three packs are spread evenly over 0 to 1, so pack 0 is at 0, pack 1 at 0.5 and pack
        // 2 at 1.
        panel.PageTo(0.5f * static_cast<float>(a_pack));
        // Buy opens the dialog for the pack selected at the click, so the paging gets 0.3 seconds
        // to run first.
        m_runtime.AdvanceSeconds(0.3);
        ClickAt(Panel("Buy"));
    }
    // Returns the bare pointer because the tests compare sprites by identity with
    // LivesSprite(...).get(). That works as long as the resolver hands out the same object for the
    // same name.
    [[nodiscard]] const engine::Sprite* SpriteOf(std::string_view a_path) const {
        return At(Dialog(a_path)).GetComponent<Image>()->GetSprite().get();
    }
    [[nodiscard]] engine::Color TextColor(std::string_view a_path) const {
        return At(Dialog(a_path)).GetComponent<engine::ui::Label>()->GetColor();
    }
    // Takes the full path under the canvas, unlike SpriteOf and TextColor, which add the dialog's
    // prefix themselves. At throws for a path that doesn't exist, so false means the object is
    // there but inactive, not that the path is misspelt.
    [[nodiscard]] bool Shown(std::string_view a_path) const { return At(a_path).ActiveInHierarchy(); }
    // The purchase asked of the store, once the dialog bought with a_mode's button.
    test::RecordingStoreManager::LivesPurchase& BuyWith(std::string_view a_modeButton) {
        ClickAt(Dialog("Window/" + std::string(a_modeButton)));
        ClickAt(Dialog("Window/Continue"));
        // A gtest ASSERT can't be used in a function that returns a value, and back() on an empty
        // list is undefined, so a missing purchase ends the test with an exception.
        if (m_store.Purchases().empty()) throw std::runtime_error("the dialog bought nothing");
        return m_store.Purchases().back();
    }

    engine::Ref<LivesViewpart> m_panel{};
};

// Adds up to 3 lives (2 free and 1 extra). The 4.5 in the wallet covers the packs at 1 and 4.5 but
// not the one at 9.
constexpr std::string_view TWO_LIVES{R"({"lives": 2, "extraLives": 1, "moneyPending": 4.5, "livesPrices": [1, 4.5, 9],
                                         "timerLives": 0})"};

TEST_F(BuyLivesViewpartTest, ShowsThePackSelectedWhenItOpenedWithTheDataOfThatMoment) {
    OpenDialog(FromView::Home, 1, TWO_LIVES);
    // Moves the panel behind the open dialog to the last pack. The dialog must stay on pack 1, so
    // the price below is still 4.5€ and not 9€.
    m_panel->PageTo(1.0f);
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_EQ(Text(Dialog("Window/Name")), "5 lives");
    EXPECT_EQ(Text(Dialog("Window/Price")), "4.5€");
    EXPECT_EQ(Text(Dialog("Window/Money")), "4.5€");
    EXPECT_EQ(Text(Dialog("Window/Lives")), "3");
    EXPECT_FALSE(Shown(Dialog("Window/Money/Spinner")));
    EXPECT_FALSE(Shown(Dialog("Window/Product/Spinner")));
    // Pack sprites are numbered from one, so the pack at index 1 shows Pack2.
    EXPECT_EQ(At(Dialog("Window/Product")).GetComponent<engine::ui::RawImage>()->Texture(),
              engine::ui::RawImage::TextureSource(LivesSprite("Pack2")->Texture()));
    EXPECT_EQ(Text(Dialog("Window/Market/Info")), "Pay in Google Play");
}

// The wallet pays only a price it holds -----------------------------------------------------------------------

struct WalletCase {
    std::string_view m_name;
    // The lives answer as JSON. The test opens pack 1, so the second entry of livesPrices is the
    // price that counts.
    std::string_view m_lives;
    bool m_walletAllowed{};
    // Apart from the wallet's rule: the market button ignores the balance and is off just in the
    // row whose pack has no price.
    bool m_marketAllowed{};
    std::string_view m_price;
};

// gtest finds this by the argument's type and prints the row's name in failure messages instead of
// its raw bytes.
void PrintTo(const WalletCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class BuyLivesWalletButtonTest : public BuyLivesViewpartTest, public testing::WithParamInterface<WalletCase> {};

TEST_P(BuyLivesWalletButtonTest, IsHalfTransparentAndInactiveBelowThePrice) {
    const WalletCase& row = GetParam();
    OpenDialog(FromView::Home, 1, row.m_lives);
    const float alpha = row.m_walletAllowed ? 1.0f : BuyLivesViewpart::UNAFFORDABLE_ALPHA;
    EXPECT_EQ(Interactable(Dialog("Window/Wallet")), row.m_walletAllowed);
    EXPECT_FLOAT_EQ(At(Dialog("Window/Wallet")).GetComponent<Image>()->GetColor().a, alpha);
    EXPECT_FLOAT_EQ(TextColor("Window/Wallet/Text").a, alpha);
    EXPECT_FLOAT_EQ(TextColor("Window/Wallet/Info").a, alpha);
    EXPECT_EQ(Interactable(Dialog("Window/Market")), row.m_marketAllowed);
    EXPECT_EQ(Text(Dialog("Window/Price")), row.m_price);
    // Clicked in the forbidden rows too: a disabled button must not choose a mode, so Continue
    // then has nothing to buy with and the store sees 0 purchases.
    ClickAt(Dialog("Window/Wallet"));
    ClickAt(Dialog("Window/Continue"));
    EXPECT_EQ(m_store.Purchases().size(), row.m_walletAllowed ? 1u : 0u);
}

// 4.49 against 4.5 is refused and 4.5 against 4.5 accepted, so the comparison includes equality.
// In NoPrice the list ends before index 1: 20 in the wallet doesn't help, both buttons are off and
// the price text is empty.
INSTANTIATE_TEST_SUITE_P(
    Table, BuyLivesWalletButtonTest,
    testing::Values(WalletCase{"Below", R"({"moneyPending": 4.49, "livesPrices": [1, 4.5, 9]})", false, true, "4.5€"},
                    WalletCase{"Equal", R"({"moneyPending": 4.5, "livesPrices": [1, 4.5, 9]})", true, true, "4.5€"},
                    WalletCase{"Above", R"({"moneyPending": 20, "livesPrices": [1, 4.5, 9]})", true, true, "4.5€"},
                    WalletCase{"NoPrice", R"({"moneyPending": 20, "livesPrices": [1]})", false, false, ""}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The pay-mode looks ----------------------------------------------------------------------------------------------

struct PayModeCase {
    std::string_view m_name;
    // Button to click under the dialog's window; empty leaves the dialog as it opened.
    std::string_view m_click;
    std::string_view m_wallet;
    std::string_view m_market;
    bool m_canContinue{};
};

void PrintTo(const PayModeCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class BuyLivesPayModeTest : public BuyLivesViewpartTest, public testing::WithParamInterface<PayModeCase> {};

TEST_P(BuyLivesPayModeTest, SelectsTheChosenButtonAndAllowsContinueOnceOneIsChosen) {
    const PayModeCase& row = GetParam();
    // Pack 0 costs 1 and the wallet holds 4.5, so both buttons can be clicked; with a dearer pack
    // the Wallet row could not select its button.
    OpenDialog(FromView::Home, 0, TWO_LIVES);
    if (!row.m_click.empty()) ClickAt(Dialog("Window/" + std::string(row.m_click)));
    EXPECT_EQ(SpriteOf("Window/Wallet"), LivesSprite(row.m_wallet).get());
    EXPECT_EQ(SpriteOf("Window/Market"), LivesSprite(row.m_market).get());
    const engine::Color marketText = row.m_market == "Selected" ? engine::Color::White() : engine::Color::Black();
    EXPECT_EQ(TextColor("Window/Market/Text"), marketText);
    EXPECT_EQ(Interactable(Dialog("Window/Continue")), row.m_canContinue);
    EXPECT_EQ(SpriteOf("Window/Continue"), LivesSprite(row.m_canContinue ? "CanContinue" : "CanNotContinue").get());
}

// The None row pins the opening state: no mode is preselected and Continue is disabled until the
// player picks one.
INSTANTIATE_TEST_SUITE_P(Table, BuyLivesPayModeTest,
                         testing::Values(PayModeCase{"None", "", "Unselected", "Unselected", false},
                                         PayModeCase{"Wallet", "Wallet", "Selected", "Unselected", true},
                                         PayModeCase{"Markets", "Market", "Unselected", "Selected", true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Buying ------------------------------------------------------------------------------------------------------

TEST_F(BuyLivesViewpartTest, ABoughtPackShowsTheServersExtraLivesPlusTheFreeOnesAndItsOkSendsTheAnalytics) {
    OpenDialog(FromView::Home, 1, TWO_LIVES);
    test::RecordingStoreManager::LivesPurchase& purchase = BuyWith("Market");
    // The store numbers packs from one, so index 1 is asked for as pack 2.
    EXPECT_EQ(purchase.m_pack, 2);
    EXPECT_EQ(purchase.m_payMode, PayMode::Markets);
    EXPECT_TRUE(Shown(Dialog("Loading")));
    // The 6 is the server's new count of extra lives and replaces the old 1. With the 2 free lives
    // the dialog shows 8, not the 9 that adding to the old total would give.
    purchase.m_success(6);
    m_runtime.Step();
    EXPECT_FALSE(Shown(Dialog("Loading")));
    ASSERT_TRUE(Shown(Dialog("ItemBought")));
    EXPECT_EQ(Text(Dialog("ItemBought/Window/Name")), "5 lives");
    EXPECT_EQ(Text(Dialog("ItemBought/Window/Amount")), "8") << "6 extra lives and the 2 free ones";
    ClickAt(Dialog("ItemBought/Window/Ok"));
    // The whole list is compared in order, so a missing, repeated or extra event fails the test as
    // well.
    EXPECT_EQ(m_analytics.Lines(),
              (std::vector<std::string>{
                  R"(analytics: event category="Corazón Vidas Home" action="ComprasPack5vidas" value=0)",
                  R"(analytics: event category="Corazón Vidas Home" action="BotonStorecomprarVidas" value=0)"}));
    EXPECT_EQ(m_resets, 1) << "from the home, the opener resets its view";
}

TEST_F(BuyLivesViewpartTest, AFailedPurchaseShowsTheErrorNoticeAndKeepsTheModeChosen) {
    OpenDialog(FromView::Home, 0, TWO_LIVES);
    // The store's own text is not what the player reads: the notice checked below carries a
    // general message.
    BuyWith("Wallet").m_failure("Store_BuyLives: not enough money");
    m_runtime.Step();
    EXPECT_FALSE(Shown(Dialog("Loading")));
    const auto* notice = engine::FindObjectOfType<frame::PopUpUIComponent>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FLOAT_EQ(notice->StableTime(), BuyLivesViewpart::ERROR_SECONDS);
    std::vector<std::string> texts;
    // Gathers the text of each label in the notice, so the checks don't depend on which label
    // holds the title and which the message.
    for (const engine::ui::Label* label : notice->Object().GetComponentsInChildren<engine::ui::Label>())
        texts.push_back(label->Text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Error"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "The purchase could not be made. Try again later."), texts.end());
    // The mode survives the failure, so the player can press Continue again without choosing anew.
    EXPECT_EQ(SpriteOf("Window/Wallet"), LivesSprite("Selected").get());
    EXPECT_TRUE(Interactable(Dialog("Window/Continue")));
}

TEST_F(BuyLivesViewpartTest, ACancelledPurchaseOnlyHidesTheLoadingScreen) {
    // Pack 2 costs 9, more than the 4.5 in the wallet, so this purchase has to go through the
    // market.
    OpenDialog(FromView::Home, 2, TWO_LIVES);
    BuyWith("Market").m_cancel();
    m_runtime.Step();
    EXPECT_FALSE(Shown(Dialog("Loading")));
    EXPECT_FALSE(Shown(Dialog("ItemBought")));
    EXPECT_EQ(engine::FindObjectOfType<frame::PopUpUIComponent>(), nullptr);
}

TEST_F(BuyLivesViewpartTest, ExitClosesTheDialogAndLetsThePanelSwipeAgain) {
    OpenDialog(FromView::Home, 0, TWO_LIVES);
    ClickAt(Dialog("Window/Exit"));
    // The panel must forget the dialog as well as remove it from the canvas; a reference left
    // behind would make it act as if the dialog were still open.
    EXPECT_EQ(m_panel->CurrentBuyLives(), nullptr);
    EXPECT_EQ(Canvas().Find("BuyLivesViewpart(Clone)"), nullptr);
}

// After a confirmed purchase, by the panel's origin --------------------------------------------------------------

struct FromViewCase {
    std::string_view m_name;
    FromView m_from{};
    int m_resets{};
    bool m_dialogStays{};
    // Lives requests still unanswered 1.1 seconds after the Ok, and also the expected number of
    // new-lives callbacks.
    std::size_t m_requestsAfterASecond{};
};

void PrintTo(const FromViewCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class BuyLivesFromViewTest : public BuyLivesViewpartTest, public testing::WithParamInterface<FromViewCase> {};

TEST_P(BuyLivesFromViewTest, TheOriginDecidesWhatFollowsTheOk) {
    const FromViewCase& row = GetParam();
    OpenDialog(row.m_from, 0, TWO_LIVES);
    BuyWith("Wallet").m_success(1);
    m_runtime.Step();
    ClickAt(Dialog("ItemBought/Window/Ok"));
    EXPECT_EQ(m_resets, row.m_resets);
    EXPECT_EQ(Canvas().Find("BuyLivesViewpart(Clone)") != nullptr, row.m_dialogStays);
    m_runtime.AdvanceSeconds(1.1);
    // OpenDialog already answered the panel's first request, so whatever waits here was asked for
    // after the purchase.
    EXPECT_EQ(m_player.WaitingLives(), row.m_requestsAfterASecond);
    EXPECT_EQ(m_newLives, static_cast<int>(row.m_requestsAfterASecond));
}

// From Home the opener's view is reset and the dialog stays. From TournamentIntro the dialog
// closes and the lives are asked for again within about a second. From Empty neither happens.
INSTANTIATE_TEST_SUITE_P(Table, BuyLivesFromViewTest,
                         testing::Values(FromViewCase{"Home", FromView::Home, 1, true, 0},
                                         FromViewCase{"TournamentIntro", FromView::TournamentIntro, 0, false, 1},
                                         FromViewCase{"Empty", FromView::Empty, 0, true, 0}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(BuyLivesViewpartTest, FromTheLobbyTheCountersWaitForTheLivesAskedAgain) {
    OpenDialog(FromView::TournamentIntro, 0, TWO_LIVES);
    BuyWith("Wallet").m_success(1);
    m_runtime.Step();
    ClickAt(Dialog("ItemBought/Window/Ok"));
    // Checked before the clock moves: the old numbers must go at the Ok, not when the new request
    // is sent.
    EXPECT_EQ(Text(Panel("Lives")), "");
    EXPECT_EQ(Text(Panel("Money")), "");
    EXPECT_TRUE(Shown(Panel("Lives/Spinner")));
    EXPECT_TRUE(Shown(Panel("Money/Spinner")));
    m_runtime.AdvanceSeconds(1.1);
    // The answer after buying pack 0: 4.5 less its price of 1 leaves 3.5, and 2 free plus 2 extra
    // lives make 4.
    AnswerLives(R"({"lives": 2, "extraLives": 2, "moneyPending": 3.5, "livesPrices": [1, 4.5, 9]})");
    EXPECT_EQ(Text(Panel("Lives")), "4");
    EXPECT_EQ(Text(Panel("Money")), "3.5€");
}

} // namespace
} // namespace store
