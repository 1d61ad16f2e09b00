// The live home over its shipped template: the carousel's focus and ring, swipes and scrolls, its
// buttons, the profile summary, the introduction and the terms pop-up.
#include "home/carousel/ZVKHomeView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/device/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "home/widgets/InfoDudidViewPart.h"
#include "tests/home/carousel/HomeScreenScene.h"

namespace home {
namespace {

using engine::SceneObject;
using frame::NavigateFrom;

constexpr const char* TEMPLATE = "Presentation/Views/HomeUIView";

class ZVKHomeViewTest : public test::HomeScreenScene {
protected:
    // Stores the introduction as watched and the terms as accepted, so that neither pop-up appears
    // in tests about something else. A test that wants one of them undoes its setting before it
    // calls Open.
    ZVKHomeViewTest() {
        m_preferences.Store().SetString(ZVKHomeViewModel::GAME_INTRODUCTION_KEY, "true");
        m_session.m_logged->SetIsUpToDateTermsOfService(true);
    }

    // Builds the model, opens the screen over it and runs one frame. Preferences, session and
    // origin have to be set before this call, and At, X and Highlighted work only after it, since
    // they go through m_view.
    ZVKHomeView& Open(NavigateFrom a_from = NavigateFrom::Undefined) {
        m_view = &OpenScreen<ZVKHomeView>(TEMPLATE, NewModel(a_from));
        m_runtime.Step();
        return *m_view;
    }
    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(m_view->Object(), a_path); }
    [[nodiscard]] float X(std::size_t a_item) { return m_view->Item(a_item)->GetTransform().Position().x; }
    [[nodiscard]] bool Highlighted(int a_dot) {
        return At("Dots/Dot" + std::to_string(a_dot) + "/Highlight").ActiveSelf();
    }
    // A swipe that moves the finger by a_dx pixels across the middle of the screen, then the scroll's end.
    void Swipe(float a_dx) {
        const float middle = static_cast<float>(engine::Screen::Width()) / 2.0f;
        const engine::Vector2 from{middle, 400.0f};
        m_systems.m_input.State().Script().Drag(0, from, {middle + a_dx, 400.0f}, 4);
        // The frames let the scripted drag play out, and the half second then outlasts the scroll
        // that follows, which is over after 0.41 s. Without the wait the next check or swipe would
        // meet a carousel still in motion.
        m_runtime.RunFrames(8);
        m_runtime.AdvanceSeconds(0.5);
    }
    // The division is done on integers before the cast, so the limit is a whole number of pixels:
    // a width of 1000 gives 333, not 333.33. The exact-third swipe depends on this.
    [[nodiscard]] static float Third() { return static_cast<float>(engine::Screen::Width() / 3); }

    ZVKHomeView* m_view{};
};

// One origin and the carousel it must produce: the focused item, the leftmost (m_first) and
// rightmost (m_last) items of the ring, and the opacity of the ranking button, which is visible
// only in the row that focuses item 0.
struct FocusCase {
    const char* m_name;
    NavigateFrom m_from;
    std::size_t m_focus;
    std::size_t m_first;
    std::size_t m_last;
    float m_rankingAlpha;
};

class ZVKHomeViewFocusTest : public ZVKHomeViewTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(ZVKHomeViewFocusTest, TheOriginChoosesTheFocusAndTheRingFollows) {
    const FocusCase& row = GetParam();
    Open(row.m_from);
    ASSERT_EQ(m_view->ItemCount(), 4U);
    EXPECT_EQ(m_view->Focus(), row.m_focus);
    EXPECT_EQ(m_view->First(), row.m_first);
    EXPECT_EQ(m_view->Last(), row.m_last);
    EXPECT_TRUE(Highlighted(static_cast<int>(row.m_focus)));
    EXPECT_FLOAT_EQ(At("TopBar/Ranking").GetComponent<engine::ui::CanvasGroup>()->Alpha(), row.m_rankingAlpha);
    // Walks the three gaps between the four items from left to right, wrapping the index. For
    // Shop, which starts at 1, the pairs are 1-2, 2-3 and 3-0, and each must be exactly one
    // spacing apart.
    for (std::size_t step = 0, index = row.m_first; step + 1 < 4; ++step, index = (index + 1) % 4)
        EXPECT_FLOAT_EQ(X((index + 1) % 4) - X(index), ZVKHomeView::ITEM_SPACING) << "item " << index;
}

// The ring keeps one item to the left of the focus and two to the right, so first is (focus + 3) %
// 4 and last is (focus + 2) % 4. Focus 2 gives first 1 and last 0, in the order 1, 2, 3, 0.
INSTANTIATE_TEST_SUITE_P(Table, ZVKHomeViewFocusTest,
                         testing::Values(FocusCase{"Shop", NavigateFrom::Shop, 2, 1, 0, 0.0f},
                                         FocusCase{"Arcade", NavigateFrom::Arcade, 1, 0, 3, 0.0f},
                                         FocusCase{"Notification", NavigateFrom::Notification, 0, 3, 2, 1.0f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKHomeViewTest, ASwipeBeyondAThirdScrollsAndExactlyAThirdKeepsTheItem) {
    Open();
    Swipe(-Third());
    EXPECT_EQ(m_view->Focus(), 0U) << "a release exactly at a third keeps the item";
    // Two pixels past the limit are enough. A negative distance moves the finger left and brings
    // the next item; the positive swipe below goes back.
    Swipe(-(Third() + 2.0f));
    EXPECT_EQ(m_view->Focus(), 1U);
    EXPECT_TRUE(Highlighted(1));
    EXPECT_FALSE(Highlighted(0));
    Swipe(Third() + 2.0f);
    EXPECT_EQ(m_view->Focus(), 0U);
}

TEST_F(ZVKHomeViewTest, SwipingOnFromTheLastItemWrapsToTheCardAndMovesTheLeftmostItem) {
    // The ring starts as 1, 2, 3, 0 with the focus on 2. The first swipe makes it 2, 3, 0, 1 and
    // the second 3, 0, 1, 2, so the wrap from item 3 to item 0 needs no jump back across the
    // carousel.
    Open(NavigateFrom::Shop);
    Swipe(-(Third() + 2.0f));
    ASSERT_EQ(m_view->Focus(), 3U);
    // Read before the second swipe, as the reference for item 0: the card must already stand one
    // spacing to the right of item 3.
    const float lastX = X(3);
    Swipe(-(Third() + 2.0f));
    EXPECT_EQ(m_view->Focus(), 0U);
    EXPECT_FLOAT_EQ(X(0), lastX + ZVKHomeView::ITEM_SPACING);
    EXPECT_FLOAT_EQ(X(2), X(1) + ZVKHomeView::ITEM_SPACING) << "the old leftmost item went to the right end";
    EXPECT_EQ(m_view->First(), 3U);
    EXPECT_EQ(m_view->Last(), 2U);
}

TEST_F(ZVKHomeViewTest, TheFocusedDotReplaysTheScrollWithoutMovingAnItem) {
    Open();
    const std::vector<float> before{X(0), X(1), X(2), X(3)};
    Click(At("Dots/Dot0"));
    EXPECT_FALSE(m_view->Interactuable()) << "the replayed scroll takes the carousel's input";
    m_runtime.AdvanceSeconds(0.41);
    EXPECT_TRUE(m_view->Interactuable());
    // Compares the floats exactly, so not even a rounding drift is accepted after a scroll that
    // leads to the item already in focus.
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2), X(3)}), before);
}

TEST_F(ZVKHomeViewTest, TheMainButtonActsOnTheFocusedItem) {
    Open();
    Click(At("MainButton"));
    EXPECT_TRUE(m_navigator.Opened().empty()) << "no tournament runs: the card's main action does nothing";
    Publish(StateOf("T1", backend::CurrentTapperStatus::onGoing));
    Click(At("MainButton"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"TournamentIntro"});
    m_runtime.AdvanceSeconds(0.5);
    // Moves the focus to the shop item. The same main button must then open the store, which is
    // read with back() because the earlier opening stays in the navigator's list.
    Click(At("Dots/Dot2"));
    m_runtime.AdvanceSeconds(0.5);
    Click(At("MainButton"));
    EXPECT_EQ(m_navigator.Opened().back(), "Store");
}

TEST_F(ZVKHomeViewTest, TheProfileSummaryFillsTheMoneyAndTheDudidAndTheirButtons) {
    Open();
    EXPECT_TRUE(At("TopBar/Money/Loading").ActiveSelf());
    // Answers the profile request that the home made while opening. Until then the money shows its
    // loading mark; the answer fills the text and hides the mark.
    m_player->AnswerProfile(
        engine::json::FromJson<backend::MyProfileDTO>(engine::json::Parse(R"({"dudid": 340, "moneyPending": 12.5})")));
    EXPECT_EQ(At("TopBar/Money/Text").GetComponent<engine::ui::Label>()->Text(), "12.5€");
    EXPECT_FALSE(At("TopBar/Money/Loading").ActiveSelf());
    Click(At("TopBar/Money"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Wallet"});
    m_runtime.AdvanceSeconds(0.5);

    Click(At("Dots/Dot1"));
    m_runtime.AdvanceSeconds(0.5);
    // With item 1 in focus the extra button opens the Dudid panel; on item 0 the same button opens
    // the lives panel.
    Click(At("ExtraButton"));
    ASSERT_NE(m_view->InfoDudidView(), nullptr);
    m_runtime.Step();
    EXPECT_FALSE(m_view->Interactuable()) << "the Dudid panel locks the carousel";
    EXPECT_EQ(FindIn(m_view->InfoDudidView()->Object(), "Window/Dudid").GetComponent<engine::ui::Label>()->Text(),
              "You have 340 Dudid");
}

TEST_F(ZVKHomeViewTest, TheLivesPanelHasItsOwnLock) {
    Open();
    Click(At("ExtraButton"));
    // The panel and a running scroll block the carousel separately, and it accepts input only when
    // neither does. With one shared flag, the end of the scroll below would release the carousel
    // under the open panel.
    EXPECT_FALSE(m_view->Interactuable());
    // A scroll that ends while the panel is open does not unlock the carousel.
    m_view->ScrollTo(0);
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_FALSE(m_view->Interactuable());
    Click(FindIn(*m_view->TournamentItem()->CurrentLivesViewpart(), "Window/Close"));
    EXPECT_TRUE(m_view->Interactuable());
}

TEST_F(ZVKHomeViewTest, TheTermsPopUpAcceptsOnlyWithBothTicks) {
    m_session.m_logged->SetIsUpToDateTermsOfService(false);
    Open();
    SceneObject* panel = m_popUpCanvas->FindChild("NotificationPanelUIComponent(Clone)");
    ASSERT_NE(panel, nullptr);
    SceneObject& list = FindIn(*panel, "Window/CheckList");
    ASSERT_EQ(list.ChildCount(), 2U);
    // Counts afresh at each call how often the acceptance was sent, so the same check serves
    // before and after the second tick.
    const auto sent = [this] {
        return std::count(m_record.begin(), m_record.end(), "auth.SetIsUpToDateTermsOfServiceToTrue");
    };
    Click(list.GetChild(0));
    Click(FindIn(*panel, "Window/Buttons/TextButton"));
    EXPECT_EQ(sent(), 0) << "one tick is not enough";
    Click(list.GetChild(1));
    Click(FindIn(*panel, "Window/Buttons/TextButton"));
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(m_analytics.Lines().back(), AnalyticsHit("Home", "CheckTCmarcadoPopupActualiz"));
    // The pop-up is looked for only after a frame has run, which gives its removal time to take
    // effect.
    m_runtime.Step();
    EXPECT_EQ(m_popUpCanvas->FindChild("NotificationPanelUIComponent(Clone)"), nullptr);
}

TEST_F(ZVKHomeViewTest, AnUnansweredTermsPopUpLeavesWithTheHome) {
    m_session.m_logged->SetIsUpToDateTermsOfService(false);
    Open();
    ASSERT_NE(m_popUpCanvas->FindChild("NotificationPanelUIComponent(Clone)"), nullptr);
    // The pop-up hangs under the pop-up canvas and not under the view's object, so destroying the
    // view does not take it along by itself. The home has to remove it, or it would stay over the
    // next screen.
    engine::Destroy(m_view->Object());
    m_runtime.Step();
    EXPECT_EQ(m_popUpCanvas->FindChild("NotificationPanelUIComponent(Clone)"), nullptr);
}

TEST_F(ZVKHomeViewTest, TheIntroductionShowsOnceAndIsStoredAtOnce) {
    // Takes back the value stored by the fixture's constructor, so that this home opens as a first
    // visit.
    m_preferences.Store().DeleteKey(ZVKHomeViewModel::GAME_INTRODUCTION_KEY);
    Open();
    EXPECT_NE(At("Canvas").FindChild("GameIntroductionUIComponent(Clone)"), nullptr);
    // Nothing has been clicked yet: the key is written when the introduction is shown, not when it
    // is finished, so leaving halfway does not bring it back.
    EXPECT_TRUE(m_preferences.Store().HasKey(ZVKHomeViewModel::GAME_INTRODUCTION_KEY));
}

} // namespace
} // namespace home
