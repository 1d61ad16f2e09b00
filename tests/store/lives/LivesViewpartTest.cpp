// The lives panel over its shipped template: counters, countdown, paging and swipes, and the details panel.
#include "store/lives/LivesViewpart.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/AssetResolver.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Intent.h"
#include "engine/ui/Image.h"
#include "frame/device/MobileUtilities.h"
#include "engine/ui/Scrollbar.h"
#include "store/lives/InfoLivesUIComponent.h"
#include "tests/store/lives/LivesPanelScene.h"

namespace store {
namespace {

using engine::ui::Image;

// A lives answer: free and extra lives, the next free life a_secondsAway from the fixed clock (none for 0).
std::string LivesJson(int a_free, int a_extra, double a_secondsAway = 0.0, std::string_view a_prices = "[1, 4, 7]",
                      std::string_view a_money = "12.5") {
    // The timer is an absolute time in milliseconds on the fixed clock, so 9.5 seconds away
    // becomes NOW_MS + 9500. Zero is passed through unchanged, because adding the clock to it
    // would name a life due right now instead of no life to wait for.
    const double timer =
        a_secondsAway == 0.0 ? 0.0 : static_cast<double>(test::LivesPanelScene::NOW_MS) + a_secondsAway * 1000.0;
    // Prices and money are pasted in as raw JSON text, which lets a case send a list shorter than
    // the three packs. The caller must therefore pass valid JSON in both.
    return "{\"lives\": " + std::to_string(a_free) + ", \"extraLives\": " + std::to_string(a_extra) +
           ", \"timerLives\": " + std::to_string(timer) + ", \"livesPrices\": " + std::string(a_prices) +
           ", \"moneyPending\": " + std::string(a_money) + ", \"invitationCode\": \"PIM-42\"}";
}

// Adds readers for the parts of the panel that the scene's own helpers do not cover. They look the
// object up again at each call, so they stay right when the panel replaces a child.
class LivesViewpartTest : public test::LivesPanelScene {
protected:
    // Pages count from 1, while the model's selected item counts from 0. The raw pointer serves
    // only for comparing identity with a resolved sprite.
    [[nodiscard]] const engine::Sprite* Marker(int a_page) const {
        return At(Panel("Pages/Page" + std::to_string(a_page))).GetComponent<Image>()->GetSprite().get();
    }
    // Reads the widget itself, which travels towards its page over several frames. The panel's
    // ScrollValue() already holds the target right after a click, so the two differ while the
    // strip moves.
    [[nodiscard]] float ScrollbarValue() const {
        return At(Panel("Scroll")).GetComponent<engine::ui::Scrollbar>()->Value();
    }
    // Looks at the whole chain of parents: a spinner that is switched on under a hidden parent
    // counts as not shown.
    [[nodiscard]] bool Shown(std::string_view a_path) const { return At(a_path).ActiveInHierarchy(); }
};

TEST_F(LivesViewpartTest, ShowsTheMoneyTheLivesAndThePricesAnswered) {
    OpenPanel(FromView::Home);
    EXPECT_EQ(m_player.WaitingLives(), 1u) << "the panel asks when it first runs";
    EXPECT_TRUE(Shown(Panel("Lives/Spinner")));
    // The panel shows one figure for both kinds of life, so 2 free and 3 extra lives must read 5
    // below.
    AnswerLives(LivesJson(2, 3, 0, "[0.99, 4.99, 8.5]"));
    EXPECT_EQ(Text(Panel("Money")), "12.5€");
    EXPECT_EQ(Text(Panel("Lives")), "5");
    EXPECT_FALSE(Shown(Panel("Money/Spinner")));
    EXPECT_FALSE(Shown(Panel("Lives/Spinner")));
    EXPECT_EQ(At(Panel("Lives")).GetComponent<engine::ui::Label>()->GetColor(), engine::Color::Black());
    EXPECT_EQ(Text(Panel("Strip/Pack1/Price")), "0.99€");
    EXPECT_EQ(Text(Panel("Strip/Pack3/Price")), "8.5€");
    EXPECT_EQ(Text(Panel("NextLife")), "") << "no life to wait for";
}

TEST_F(LivesViewpartTest, NoLivesAreWrittenInRedAndAShortPriceListLeavesThePackWithoutAPrice) {
    OpenPanel(FromView::Home);
    // One price for three packs: the first is written and the other two labels stay empty, with no
    // read past the end of the list.
    AnswerLives(LivesJson(0, 0, 0, "[1]"));
    EXPECT_EQ(Text(Panel("Lives")), "0");
    EXPECT_EQ(At(Panel("Lives")).GetComponent<engine::ui::Label>()->GetColor(), engine::Color::Red());
    EXPECT_EQ(Text(Panel("Strip/Pack1/Price")), "1€");
    EXPECT_EQ(Text(Panel("Strip/Pack2/Price")), "");
    EXPECT_EQ(Text(Panel("Strip/Pack3/Price")), "");
}

TEST_F(LivesViewpartTest, AFailedRequestKeepsTheWaitingIndicators) {
    // The capture has to exist before the request fails, since it is searched for the logged error
    // at the end.
    engine::LogCapture expectedErrors;
    OpenPanel(FromView::Home);
    m_player.FailLives("timeout");
    // A frame runs after the failure, so the checks see what the panel settles on: the spinner
    // still up and no number that was never answered.
    m_runtime.Step();
    EXPECT_TRUE(Shown(Panel("Lives/Spinner")));
    EXPECT_EQ(Text(Panel("Lives")), "");
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "timeout"));
}

// The countdown ------------------------------------------------------------------------------------------------

struct CountdownCase {
    // Also becomes the test's name through the generator below, so it must be unique in the table
    // and hold only letters, digits and underscores.
    std::string_view m_name;
    double m_secondsAway{};
    // The wait alone; the test puts the "Next life in " prefix before it.
    std::string_view m_text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a failing
// row instead of the bytes of the struct.
void PrintTo(const CountdownCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class LivesPanelCountdownTest : public LivesViewpartTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(LivesPanelCountdownTest, WritesThePrefixAndTheWait) {
    OpenPanel(FromView::Home);
    AnswerLives(LivesJson(1, 0, GetParam().m_secondsAway));
    EXPECT_EQ(Text(Panel("NextLife")), "Next life in " + std::string(GetParam().m_text));
}

// Each wait carries an extra half second that the text drops: 7509.5 seconds read 2:05:09h. It
// keeps the value off a whole-second border, where a tiny rounding difference would change the
// last digit. Minutes are padded to two digits when they lead, hours and lone seconds are not, and
// a full day stays 24 hours.
INSTANTIATE_TEST_SUITE_P(Table, LivesPanelCountdownTest,
                         testing::Values(CountdownCase{"Hours", 2 * 3600 + 5 * 60 + 9.5, "2:05:09h"},
                                         CountdownCase{"Minutes", 5 * 60 + 9.5, "05:09min"},
                                         CountdownCase{"Seconds", 9.5, "9s"},
                                         CountdownCase{"ADayCountsInFullHours", 24 * 3600 + 0.5, "24:00:00h"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(LivesViewpartTest, ACountdownRunOutAsksForTheLivesOnceASecondLater) {
    const LivesViewpart& panel = OpenPanel(FromView::Home);
    // The life is 3 seconds away. The panel clears its text during the last of them and asks the
    // server only when that second has passed too, so the two stages are checked apart.
    AnswerLives(LivesJson(1, 0, 3.0));
    ASSERT_TRUE(panel.CountingDown());
    // 2.1 of the 3 seconds are gone and 0.9 remain, which is inside the last second: the text is
    // cleared, but neither the new-life notice nor a request has gone out.
    m_runtime.AdvanceSeconds(2.1);
    EXPECT_EQ(Text(Panel("Lives")), "") << "the count is cleared when the life is a second away";
    EXPECT_EQ(Text(Panel("NextLife")), "");
    EXPECT_TRUE(Shown(Panel("Lives/Spinner")));
    EXPECT_EQ(m_newLives, 0);
    EXPECT_EQ(m_player.WaitingLives(), 0u);
    // At 3.1 seconds in all the wait is over, and the notice and the request come exactly once.
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_EQ(m_newLives, 1);
    ASSERT_EQ(m_player.WaitingLives(), 1u);
    // The server may still name the life that just came: no second countdown, no request a second later.
    AnswerLives(LivesJson(2, 0, 3.0));
    m_runtime.AdvanceSeconds(3.0);
    EXPECT_EQ(m_player.WaitingLives(), 0u);
    EXPECT_EQ(Text(Panel("Lives")), "2");
}

TEST_F(LivesViewpartTest, AnAnswerWithoutANextLifeStopsTheCountdown) {
    LivesViewpart& panel = OpenPanel(FromView::Home);
    AnswerLives(LivesJson(1, 0, 120.0));
    ASSERT_TRUE(panel.CountingDown());
    // The panel's own request has been answered already, so the model is asked directly to have a
    // second one waiting for the next answer.
    m_model->GetBuyLivesDTO();
    AnswerLives(LivesJson(3, 0));
    EXPECT_FALSE(panel.CountingDown());
    EXPECT_EQ(Text(Panel("NextLife")), "");
    // Runs past the 120 seconds of the first answer; a countdown still alive would have cleared
    // the count and asked again by now.
    m_runtime.AdvanceSeconds(130.0);
    EXPECT_EQ(m_player.WaitingLives(), 0u) << "a stopped countdown asks nothing";
    EXPECT_EQ(Text(Panel("Lives")), "3");
}

// Paging ----------------------------------------------------------------------------------------------------------

TEST_F(LivesViewpartTest, TheArrowsPageThroughThePacksAndStopAtBothEnds) {
    LivesViewpart& panel = OpenPanel(FromView::Home);
    AnswerLives(LivesJson(1, 0));
    ClickAt(Panel("Left"));
    EXPECT_EQ(panel.ScrollValue(), 0.0f);
    EXPECT_TRUE(Interactable(Panel("Left"))) << "paging past the first pack does nothing";

    // Three packs lie at the scroll values 0, 0.5 and 1, so one step right is 0.5 and selects item
    // 1.
    ClickAt(Panel("Right"));
    EXPECT_EQ(panel.ScrollValue(), 0.5f);
    EXPECT_EQ(m_model->SelectedItem(), 1);
    EXPECT_FALSE(Interactable(Panel("Left"))) << "the arrows wait for the strip";
    // The arrows ignore clicks while the strip travels, and 0.3 seconds is long enough for it to
    // arrive. Without this wait the next click would be lost.
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(ScrollbarValue(), 0.5f);
    EXPECT_TRUE(Interactable(Panel("Right")));
    const auto fill = engine::AssetResolver::Resolve<engine::Sprite>("Sprites/Lives/PageFill");
    const auto hole = engine::AssetResolver::Resolve<engine::Sprite>("Sprites/Lives/PageHole");
    EXPECT_EQ(Marker(1), hole.get());
    EXPECT_EQ(Marker(2), fill.get());
    EXPECT_EQ(Marker(3), hole.get());

    // From 0.5 the first click reaches the last pack at 1.0, and the second has nowhere to go. The
    // arrow is usable again afterwards, so a refused step must not leave it locked.
    ClickAt(Panel("Right"));
    m_runtime.AdvanceSeconds(0.3);
    ClickAt(Panel("Right"));
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_EQ(panel.ScrollValue(), 1.0f);
    EXPECT_EQ(m_model->SelectedItem(), 2);
    EXPECT_EQ(Marker(3), fill.get());
    EXPECT_TRUE(Interactable(Panel("Right")));
}

// One drag along the x axis in screen pixels, with the scroll value the strip starts from and the
// one it must end on.
struct SwipeCase {
    std::string_view m_name;
    float m_fromX{};
    float m_toX{};
    float m_start{};
    float m_expected{};
};

void PrintTo(const SwipeCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class LivesPanelSwipeTest : public LivesViewpartTest, public testing::WithParamInterface<SwipeCase> {};

// On a 1080-pixel-wide screen the least swipe is 50000 / 1080, about 46 pixels.
TEST_P(LivesPanelSwipeTest, PagesByTheSwipesDirectionWhenItIsLongEnough) {
    const SwipeCase& row = GetParam();
    LivesViewpart& panel = OpenPanel(FromView::Home);
    AnswerLives(LivesJson(1, 0));
    // Puts the strip on the row's starting pack; the wait that follows lets it come to rest, so
    // that the swipe does not meet a moving strip.
    panel.PageTo(row.m_start);
    m_runtime.AdvanceSeconds(0.3);
    m_systems.m_input.State().Script().Drag(0, {row.m_fromX, 960.0f}, {row.m_toX, 960.0f}, 10);
    // Runs more frames than the drag's 10 steps, so the release that ends the swipe is handled
    // before the value is read.
    m_runtime.RunFrames(15);
    EXPECT_EQ(panel.ScrollValue(), row.m_expected);
}

// The last two rows sit on either side of the limit of about 46 pixels: 540 to 510 is 30 and does
// nothing, 540 to 493 is 47 and pages. A drag to the left raises the scroll value by 0.5, one to
// the right lowers it, and at 0 it stays.
INSTANTIATE_TEST_SUITE_P(Table, LivesPanelSwipeTest,
                         testing::Values(SwipeCase{"LeftBringsTheNextPack", 700, 400, 0.0f, 0.5f},
                                         SwipeCase{"RightBringsThePreviousPack", 400, 700, 1.0f, 0.5f},
                                         SwipeCase{"RightOnTheFirstPackDoesNothing", 400, 700, 0.0f, 0.0f},
                                         SwipeCase{"AShortSwipeDoesNothing", 540, 510, 0.0f, 0.0f},
                                         SwipeCase{"JustLongEnough", 540, 493, 0.0f, 0.5f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(LivesViewpartTest, WhileTheARCameraDrawsTheScreenASwipeIsMeasuredOnTheScreensSize) {
    // The camera goes before the panel is opened, so the panel never has one to measure with. The
    // 47-pixel drag then pages only if the width still comes out near 1080.
    engine::Destroy(*engine::FindObject("Main Camera"));
    LivesViewpart& panel = OpenPanel(FromView::Home);
    AnswerLives(LivesJson(1, 0));
    m_systems.m_input.State().Script().Drag(0, {540.0f, 960.0f}, {493.0f, 960.0f}, 10);
    m_runtime.RunFrames(15);
    EXPECT_EQ(panel.ScrollValue(), 0.5f);
}

TEST_F(LivesViewpartTest, DraggingOnTheStripLocksCloseAndTheArrowsUntilItEnds) {
    OpenPanel(FromView::Home);
    AnswerLives(LivesJson(1, 0));
    auto& script = m_systems.m_input.State().Script();
    script.Press(0, {700.0f, 960.0f});
    script.Move(0, {600.0f, 960.0f}, 1);
    script.Move(0, {500.0f, 960.0f}, 2);
    // Four frames cover the press and both moves while the finger stays down, so the locks are
    // seen in the middle of the drag.
    m_runtime.RunFrames(4);
    EXPECT_FALSE(Interactable(Panel("Close")));
    EXPECT_FALSE(Interactable(Panel("Right")));
    script.Release(0);
    m_runtime.RunFrames(2);
    // The right arrow is left out here: the drag covered 200 pixels to the left, enough to page,
    // and the arrows wait while the strip moves.
    EXPECT_TRUE(Interactable(Panel("Close")));
}

TEST_F(LivesViewpartTest, CloseRunsTheOpenersActionAndDestroysThePanel) {
    OpenPanel(FromView::Home);
    ClickAt(Panel("Close"));
    EXPECT_EQ(m_closes, 1);
    // The reference compares equal to null once its object is destroyed, so this checks the
    // destruction itself and not merely that the panel is hidden.
    EXPECT_TRUE(m_panelObject == nullptr);
}

// Details ---------------------------------------------------------------------------------------------------------

TEST_F(LivesViewpartTest, TheDetailsShowFreeAndExtraLivesAndInviteSharesTheCode) {
    OpenPanel(FromView::Home);
    AnswerLives(LivesJson(2, 3));
    ClickAt(Panel("Details"));
    // The title counts both kinds, 2 + 3 = 5, while the lines below keep them apart and write the
    // free ones against their limit of 3.
    EXPECT_EQ(Text(Info("Title")), "You have 5 lives");
    EXPECT_EQ(Text(Info("Free/Count")), "2/3");
    EXPECT_EQ(Text(Info("Extra/Count")), "3");
    EXPECT_EQ(At(Info("Icon")).GetComponent<Image>()->GetSprite(),
              engine::AssetResolver::Resolve<engine::Sprite>("Sprites/Lives/SomeLives"));
    ClickAt(Info("Invite"));
    const auto& intents = m_systems.m_device.State().Intents().Recorded();
    ASSERT_EQ(intents.size(), 1u);
    EXPECT_EQ(intents.back().m_extras.at(0).m_value, frame::MobileUtilities::InvitationText("PIM-42"));
    // The whole list is compared, so an extra, missing or reordered event fails as well.
    EXPECT_EQ(m_analytics.Lines(),
              (std::vector<std::string>{
                  R"(analytics: event category="Corazón Vidas Home" action="BotonVerDetallesVidas" value=0)",
                  R"(analytics: event category="Corazón Vidas Home" action="BotonInvitarVidas" value=0)"}));
    ClickAt(Info("Back"));
    EXPECT_EQ(Canvas().Find("InfoLivesUIComponent(Clone)"), nullptr);
}

TEST_F(LivesViewpartTest, NewDataReplacesAnOpenDetailsPanelWithAFreshOne) {
    LivesViewpart& panel = OpenPanel(FromView::Home);
    AnswerLives(LivesJson(1, 0));
    ClickAt(Panel("Details"));
    // A counted copy of the reference, not a plain one: it can still be compared with null after
    // the panel it names has been destroyed.
    const engine::Ref<InfoLivesUIComponent> first = *panel.CurrentInfoLives();
    m_model->GetBuyLivesDTO();
    AnswerLives(LivesJson(0, 0));
    // Destruction takes effect at the end of a frame, so the first details panel is gone only
    // after this step.
    m_runtime.Step();
    EXPECT_TRUE(first == nullptr);
    ASSERT_NE(panel.CurrentInfoLives(), nullptr);
    EXPECT_EQ(panel.CurrentInfoLives()->TitleLiveCount()->Text(), "You have 0 lives");
    EXPECT_EQ(At(Info("Icon")).GetComponent<Image>()->GetSprite(),
              engine::AssetResolver::Resolve<engine::Sprite>("Sprites/Lives/NoLives"));
    // One event from the click and one from the panel being opened afresh for the new data.
    EXPECT_EQ(m_analytics.Lines().size(), 2u) << "the details' analytics action again";
}

TEST_F(LivesViewpartTest, SwipesAreIgnoredWhileTheDetailsAreOpen) {
    LivesViewpart& panel = OpenPanel(FromView::Home);
    AnswerLives(LivesJson(1, 0));
    ClickAt(Panel("Details"));
    // 600 pixels to the left would page from 0 to 0.5 if it counted, so a value of 0 shows that
    // the open details held it back.
    m_systems.m_input.State().Script().Drag(0, {900.0f, 300.0f}, {300.0f, 300.0f}, 10);
    m_runtime.RunFrames(15);
    EXPECT_EQ(panel.ScrollValue(), 0.0f);
}

} // namespace
} // namespace store
