// The store screen over its template: start-up, balances, categories and the scroll tutorial, the three
// purchases with their outcomes, and the try-on game behind the doors.
#include "store/items/StoreView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "frame/itembackground/ItemBackground.h"
#include "frame/utils/ColorToHex.h"
#include "frame/utils/NumberText.h"
#include "tapgame/games/SluiceManager.h"
#include "tests/store/items/StoreScreenScene.h"

namespace store {
namespace {

using backend::StoreItemAccessory;
using backend::StoreItemLux;
using backend::StoreItemPowerUp;
using test::Accessory;
using test::Lux;
using test::PowerUp;

// Each test opens the store, plays the backend by hand through Store() and Player(), then moves
// m_runtime forward and reads the screen by object path. A request stays pending until the test
// answers it with AnswerProfile, ShowPage or one of the callbacks in Purchases(), so loading,
// success, failure and cancelling can each be checked in between. The order of those answers
// matters: a purchase dialog stays shut until the first profile has arrived. Parts driven by time,
// such as the waiting dots, the tutorial hand and the doors, are checked after advancing the
// runtime's clock.
class StoreViewTest : public test::StoreScreenScene {
protected:
    // True only for a backdrop that exists and is active, so a false answer covers both a viewer
    // without one and a hidden one.
    [[nodiscard]] bool BackdropShown() const {
        const frame::ItemBackground* backdrop = View().ItemViewer().BackgroundProperty().Value().Get();
        return backdrop != nullptr && backdrop->Object().ActiveSelf();
    }
    // The hand's opacity is the sign that the tutorial runs: above zero while it plays, exactly
    // zero once it is stopped.
    [[nodiscard]] float HandAlpha() const {
        return Find("ScrollTutorial").GetComponent<engine::ui::Image>()->GetColor().a;
    }
    // Null while no notice is open, which is what the cancelled purchase expects.
    [[nodiscard]] engine::SceneObject* Notice() const { return m_popUpCanvas->Find("PopUpUIComponent(Clone)"); }
    // A pack on show with a balance, its dialog opened with the app store chosen and confirmed.
    void ConfirmPackInTheAppStore() {
        // The profile is answered before Buy is clicked, because the dialog refuses to open
        // without one. Its balance of 100 is what the later 600 is compared with.
        OpenStore();
        AnswerProfile(100);
        Click(Find("Info/Window/Ok"));
        ShowPage<StoreItemLux>({Lux(1, 1, 5)});
        Click(Find("Viewer/Content/Buy"));
        // Market picks the way of paying and Continue then asks for the purchase, so the two
        // clicks cannot be swapped.
        Click(Find("BuyDudid/Window/Market"));
        Click(Find("BuyDudid/Window/Continue"));
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // check HasFatalFailure() before they use Purchases().back(), which needs at least one
        // purchase.
        ASSERT_FALSE(Store().Purchases().empty()) << "the purchase is asked for";
    }
};

// Start-up -------------------------------------------------------------------------------------------------------

TEST_F(StoreViewTest, TheFirstVisitShowsTheInformationPanelOnTheDudidPacks) {
    OpenStore();
    EXPECT_TRUE(Shown("Info"));
    // The visit is recorded as soon as the panel shows, before Ok has closed it.
    EXPECT_TRUE(Model().InfoStoreHasBeenWatched());
    // Category 1 is the Dudid packs; front() makes sure it is the very first thing asked of the
    // store.
    EXPECT_EQ(Store().Calls().front(), "GetCategory 1");
    EXPECT_TRUE(Find("Categories/Dudid/Highlight").GetComponent<engine::ui::Image>()->IsEnabled());
    EXPECT_FALSE(Find("Categories/PowerUps/Highlight").GetComponent<engine::ui::Image>()->IsEnabled());
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_FALSE(Shown("BuyDudid"));

    Click(Find("Info/Window/Ok"));
    EXPECT_FALSE(Shown("Info"));
    Click(Find("Header/Info"));
    EXPECT_TRUE(Shown("Info")) << "the info button shows it at any time";
}

TEST_F(StoreViewTest, ALaterVisitShowsNoInformationPanel) {
    // The quotes are part of the stored text, so a bare true would be a different value. It has to
    // be stored before OpenStore(), as the start-up decides about the panel.
    engine::Preferences::SetString(StoreViewModel::INFO_STORE_KEY, "\"true\"");
    OpenStore();
    EXPECT_FALSE(Shown("Info"));
}

// Balances -------------------------------------------------------------------------------------------------------

struct DotsCase {
    std::string_view m_name;
    // Time since the store was opened, with no profile answered.
    float m_seconds{};
    // Counted from zero, so 0 is the leftmost of the three dots.
    int m_darkDot{};
};

class StoreWaitingDotsTest : public StoreViewTest, public testing::WithParamInterface<DotsCase> {};

// Builds the expected label: three full stops, each in a colour tag of its own. Dots(1) gives
// light, black, light.
std::string Dots(int a_darkDot) {
    std::string dots;
    for (int dot = 0; dot < 3; ++dot)
        dots += frame::ColorToHex::ToColorHtmlTag(
            dot == a_darkDot ? engine::Color::Black() : StoreView::LIGHT_DOT_COLOR, ".");
    return dots;
}

TEST_P(StoreWaitingDotsTest, TheDarkDotWalksAlongUntilTheProfileArrives) {
    OpenStore();
    m_runtime.AdvanceSeconds(GetParam().m_seconds);
    EXPECT_EQ(TextOf("Header/Money"), Dots(GetParam().m_darkDot));
    EXPECT_EQ(TextOf("Header/Dudid"), Dots(GetParam().m_darkDot));
}

// A round lasts one second and each dot is dark for a third of it. The times lie well inside a
// third, so a frame more or less cannot change the result: 0.5 falls between 0.33 and 0.67, giving
// dot 1, and 1.2 is 0.2 into the second round, giving dot 0 again.
INSTANTIATE_TEST_SUITE_P(Table, StoreWaitingDotsTest,
                         testing::Values(DotsCase{"FirstThird", 0.15f, 0}, DotsCase{"SecondThird", 0.5f, 1},
                                         DotsCase{"LastThird", 0.85f, 2}, DotsCase{"NextRound", 1.2f, 0}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(StoreViewTest, AFailedProfileKeepsTheDotsAndAnAnswerShowsTheBalances) {
    OpenStore();
    // A failure writes no balance and does not stop the animation, so half a second after opening
    // the middle dot is dark as usual.
    Player().FailProfile("no answer");
    m_runtime.AdvanceSeconds(0.5f);
    EXPECT_EQ(TextOf("Header/Dudid"), Dots(1));

    // The failed request is over, so a new one is made before the next answer is given.
    Model().UpdatePlayerCurrency();
    AnswerProfile(120, 4.5F);
    // The expected text goes through the same number formatting as the screen, so the check does
    // not depend on the decimal separator.
    EXPECT_EQ(TextOf("Header/Money"), frame::NumberText::Culture(4.5F) + "€");
    EXPECT_EQ(TextOf("Header/Dudid"), "120");
    // Had the animation still been running, these further frames would have written dots over the
    // balance.
    m_runtime.AdvanceSeconds(0.5f);
    EXPECT_EQ(TextOf("Header/Dudid"), "120") << "the waiting animation is stopped";
}

// Categories and the scroll tutorial -----------------------------------------------------------------------------

TEST_F(StoreViewTest, PowerUpsStartsTheScrollTutorialOnItsFirstThreeTapsAndDudidStopsIt) {
    OpenStore();
    Click(Find("Info/Window/Ok"));
    // Taps 1 to 3 show the hand and store 1, 2 and 3. Tap 4 shows no hand and leaves the stored
    // count at 3.
    for (int tap = 1; tap <= 4; ++tap) {
        Click(Find("Categories/PowerUps"));
        m_runtime.AdvanceSeconds(0.5f);
        EXPECT_EQ(HandAlpha() > 0.0f, tap <= 3) << "tap " << tap;
        EXPECT_EQ(engine::Preferences::GetInt(StoreView::SCROLL_TUTORIAL_KEY), std::min(tap, 3));
        EXPECT_TRUE(Find("Categories/PowerUps/Highlight").GetComponent<engine::ui::Image>()->IsEnabled());
        // No time passes between this click and the check, so the hand has to vanish directly and
        // may not fade out.
        Click(Find("Categories/Dudid"));
        EXPECT_EQ(HandAlpha(), 0.0f) << "the Dudid button stops it at once";
    }
}

// Buying ---------------------------------------------------------------------------------------------------------

TEST_F(StoreViewTest, ADialogCannotOpenBeforeTheFirstProfile) {
    OpenStore();
    // Called directly, since without a page there is no item on show whose Buy button could be
    // clicked.
    View().OpenBuyDudidWindow(std::make_shared<StoreItemLux>(Lux(1, 1)));
    EXPECT_FALSE(Shown("BuyDudid"));
}

TEST_F(StoreViewTest, ABoughtPackShowsTheNewBalanceAndKeepsTheBackdropHidden) {
    ConfirmPackInTheAppStore();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Log, "Analytic Sent: BotonComprar500Dudid"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Log, "Analytic Sent: BotonConfirmarCompraMarkets500Dudid"));
    EXPECT_TRUE(Shown("Loading"));
    // The backdrop is hidden while the dialog is open and must stay so when the bought panel takes
    // over, hence the second check further down.
    EXPECT_FALSE(BackdropShown());

    // The success callback carries the new balance, and the profile then answers the same figure.
    // The screen is checked after both.
    Store().Purchases().back().m_success(600);
    AnswerProfile(600);
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_FALSE(Shown("BuyDudid"));
    EXPECT_TRUE(Shown("ItemBought"));
    // For a pack the panel shows the whole new balance, not the amount bought; a power-up shows
    // the count owned instead.
    EXPECT_EQ(TextOf("ItemBought/Window/Quantity/Amount"), "600");
    EXPECT_FALSE(BackdropShown());
    ASSERT_NE(View().AudioSources(), nullptr);
    EXPECT_TRUE(View().AudioSources()->AmbientSoundSources().front()->IsPlaying()) << "the bought sound";

    Click(Find("ItemBought/Window/Ok"));
    EXPECT_FALSE(Shown("ItemBought"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Log, "Analytic Sent: BotonOkCompraMarkets500Dudid"));
}

TEST_F(StoreViewTest, AFailedPurchaseShowsTheErrorNoticeAndKeepsTheDialog) {
    ConfirmPackInTheAppStore();
    if (HasFatalFailure()) return;
    // The reason given here does not reach the player: the notice shows a fixed title and
    // sentence.
    Store().Purchases().back().m_failure("declined");
    m_runtime.Step();
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_TRUE(Shown("BuyDudid"));
    ASSERT_NE(Notice(), nullptr);
    const engine::SceneObject* title = Notice()->Find("Body/Texts/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::ui::Label>()->Text(), StoreView::FAILURE_TITLE);
    EXPECT_EQ(Notice()->Find("Body/Texts/Desc")->GetComponent<engine::ui::Label>()->Text(),
              "The purchase could not be made. Try again later.");
}

TEST_F(StoreViewTest, ACancelledAppStorePurchaseOnlyHidesTheLoadingScreen) {
    ConfirmPackInTheAppStore();
    if (HasFatalFailure()) return;
    // Cancelling has a callback of its own, apart from success and failure, so the player returns
    // to the open dialog without being told of an error.
    Store().Purchases().back().m_cancel();
    m_runtime.Step();
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_TRUE(Shown("BuyDudid"));
    // The same single frame is enough for the notice of a failed purchase to appear, so its
    // absence here means none was asked for.
    EXPECT_EQ(Notice(), nullptr);
}

TEST_F(StoreViewTest, ABoughtPowerUpShowsAndKeepsTheCountThePlayerNowOwns) {
    OpenStore();
    AnswerProfile(400);
    Click(Find("Info/Window/Ok"));
    Click(Find("Categories/PowerUps"));
    // Two are owned already, at 60 each. Add raises the amount from one to two, so the purchase
    // costs 120 and leaves 280 of the 400.
    ShowPage<StoreItemPowerUp>({PowerUp(1, 1, 60, 2)});
    Click(Find("Viewer/Content/Buy"));
    Click(Find("BuyPowerUps/Window/Add"));
    Click(Find("BuyPowerUps/Window/Continue"));
    // The last number is the amount chosen in the dialog.
    EXPECT_EQ(Store().Calls().back(), "BuyPowerUp 1 1 2");

    // The purchase answers the Dudid balance, not the power-up's count.
    ASSERT_FALSE(Store().Purchases().empty());
    Store().Purchases().back().m_success(280);
    AnswerProfile(280);
    m_runtime.RunFrames(LOADING_FRAMES);
    // Two owned and two bought make 4; the 280 answered by the purchase must not end up here.
    EXPECT_EQ(TextOf("ItemBought/Window/Quantity/Amount"), "4");
    // The item on show was updated as well, without its page being answered again.
    EXPECT_EQ(TextOf("Viewer/Content/Quantity"), "You have 4");
    Click(Find("ItemBought/Window/Ok"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Log, "Analytic Sent: BotonOkCompraBazucaPowerUp"));
}

TEST_F(StoreViewTest, ABoughtAccessoryShowsNoAmountAndIsRedrawnAsOwned) {
    OpenStore();
    AnswerProfile(400);
    Click(Find("Info/Window/Ok"));
    Click(Find("Categories/Accessories"));
    // This category also involves what the player wears, answered here as nothing, before the page
    // is shown.
    Player().AnswerDressed({});
    ShowPage<StoreItemAccessory>({Accessory(2, 2, 200)});
    Click(Find("Viewer/Content/Buy"));
    Click(Find("BuyAccessories/Window/Continue"));
    ASSERT_FALSE(Store().Purchases().empty());
    Store().Purchases().back().m_success(200);
    AnswerProfile(200);
    m_runtime.RunFrames(LOADING_FRAMES);
    EXPECT_TRUE(Shown("ItemBought"));
    // An accessory has no count, so the whole quantity block is hidden rather than filled with the
    // remaining balance of 200.
    EXPECT_FALSE(Shown("ItemBought/Window/Quantity"));
    EXPECT_EQ(TextOf("Viewer/Content/Buy/Text"), "You have it");
    Click(Find("ItemBought/Window/Ok"));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Log, "Analytic Sent: BotonOkCompraSombrerodepatoTop"));
}

// Leaving and trying ---------------------------------------------------------------------------------------------

TEST_F(StoreViewTest, BackLeavesForHome) {
    OpenStore();
    Click(Find("Info/Window/Ok"));
    Click(Find("Header/Back"));
    EXPECT_EQ(Navigator().Opened().back(), "Home");
}

TEST_F(StoreViewTest, TryingClosesTheDoorsThenOpensTheTryGameWhichReturnsToTheItem) {
    // An origin other than the default is used, so that the return from the try game can prove it
    // was carried along.
    OpenStore(frame::NavigateFrom::Tournament);
    AnswerProfile(400);
    Click(Find("Info/Window/Ok"));
    Click(Find("Categories/PowerUps"));
    ShowPage<StoreItemPowerUp>({PowerUp(3, 1, 60, 2)});
    Click(Find("Viewer/Content/TryGroup/Try"));
    ASSERT_NE(View().Sluice(), nullptr);
    EXPECT_FALSE(View().Sluice()->Opened());
    // The game may not open before the doors have shut. The empty() test comes first because
    // back() needs an element.
    EXPECT_TRUE(Navigator().Opened().empty() || Navigator().Opened().back() != "MinigameMainTry");

    // The extra tenth of a second carries the clock past the end of the doors' movement.
    m_runtime.AdvanceSeconds(tapgame::SluiceManager::TIME_TO_MOVE + 0.1f);
    ASSERT_EQ(Navigator().Opened().back(), "MinigameMainTry");
    // The first call fetches the callback handed to the try game; the second runs it, as leaving
    // the game would.
    Navigator().LastTryReturn()();
    ASSERT_TRUE(Navigator().LastStore().has_value());
    EXPECT_EQ(Navigator().LastStore()->m_from, frame::NavigateFrom::Tournament);
    // Category 2, sub-category 3, item 1: the very power-up that was tried.
    EXPECT_EQ(Navigator().LastStore()->m_item, (std::array<int, 3>{2, 3, 1}));
}

TEST_F(StoreViewTest, AStoreReopenedOnAnItemOpensItsDoorsAfterASecond) {
    // Passing an item is what makes the store start behind closed doors.
    OpenStore(frame::NavigateFrom::Undefined, PowerUp(3, 1));
    ASSERT_NE(View().Sluice(), nullptr);
    EXPECT_FALSE(View().Sluice()->Opened());
    m_runtime.AdvanceSeconds(0.8f);
    EXPECT_FALSE(View().Sluice()->Opened());
    // 0.8 and 0.3 make 1.1 seconds, just past the one second the doors stay shut.
    m_runtime.AdvanceSeconds(0.3f);
    EXPECT_TRUE(View().Sluice()->Opened());
    // The item's own category is asked for at once, not the Dudid packs a plain visit starts with.
    EXPECT_EQ(Store().Calls().front(), "GetCategory 2");
}

} // namespace
} // namespace store
